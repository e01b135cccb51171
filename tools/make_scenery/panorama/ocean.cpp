#include "panorama/ocean.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "panorama/noise.hpp"
#include "panorama/sky.hpp"

namespace zeltra::scenery {

namespace {

constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

// Swell: a few long waves with sharpened crests.
constexpr int swell_count = 14;
constexpr float longest_wavelength = 70.0f;
constexpr float shortest_swell_wavelength = 3.0f;
constexpr float swell_slope = 0.12f;  // amplitude x wavenumber of each swell wave

// Chop: fractal noise from a few metres down to centimetres, stretched across the wind.
constexpr int chop_octaves = 8;
constexpr float chop_feature_along_wind = 4.0f;
constexpr float chop_feature_across_wind = 10.0f;
constexpr float chop_height = 0.45f;

constexpr float smallest_roughness = 0.0015f;
constexpr float water_reflectance = 0.02f;  // at normal incidence
constexpr float visible_facet_tilt = 0.5f;  // in root mean square slopes

struct WaterSurface {
    glm::vec3 normal;
    float height;
    float unresolved_slope_variance;  // of the waves too fine for the sample
};

// The footprint of a sample on the water: an ellipse, long along the line of sight.
struct Footprint {
    glm::vec2 along;   // world-space half axes
    glm::vec2 across;
};

float resolved_fraction(float cycles_per_sample) { return 1.0f - glm::smoothstep(0.25f, 0.5f, cycles_per_sample); }

// World (x, z) to chop noise space: turned to the wind, then scaled to the feature sizes.
glm::mat2 chop_frame(const PanoramaScene& scene) {
    const glm::vec2 wind(std::cos(scene.wind_angle), std::sin(scene.wind_angle));
    const glm::mat2 to_wind = glm::transpose(glm::mat2(wind, glm::vec2(-wind.y, wind.x)));
    return glm::mat2(1.0f / chop_feature_along_wind, 0.0f, 0.0f, 1.0f / chop_feature_across_wind) * to_wind;
}

void add_swell(const std::vector<Wave>& waves, glm::vec2 place, const Footprint& footprint, WaterSurface& surface,
               glm::vec2& gradient) {
    for (const Wave& wave : waves) {
        const float extent = std::hypot(glm::dot(wave.direction, footprint.along), glm::dot(wave.direction, footprint.across));
        const float resolved = resolved_fraction(extent * wave.wavenumber / two_pi);
        const float slope = wave.amplitude * wave.wavenumber;
        surface.unresolved_slope_variance += (1.0f - resolved * resolved) * slope * slope * 0.5f;
        if (resolved <= 0.0f) continue;
        // exp(sin - 1) keeps troughs wide and crests narrow, as on real water.
        const float angle = wave.wavenumber * glm::dot(wave.direction, place) + wave.phase;
        const float crest = std::exp(std::sin(angle) - 1.0f);
        surface.height += resolved * wave.amplitude * crest;
        gradient += resolved * slope * crest * std::cos(angle) * wave.direction;
    }
}

void add_chop(const PanoramaScene& scene, glm::vec2 place, const Footprint& footprint, WaterSurface& surface,
              glm::vec2& gradient) {
    const glm::mat2 frame = chop_frame(scene);
    const float footprint_in_noise = std::max(glm::length(frame * footprint.along), glm::length(frame * footprint.across));
    const NoiseSample chop = fractal_noise(frame * place, scene.wave_seed, chop_octaves, 0.5f, footprint_in_noise);
    surface.height += chop_height * chop.value;
    gradient += chop_height * (glm::transpose(frame) * chop.gradient);
    const float mean_square_scale =
        0.5f / (chop_feature_along_wind * chop_feature_along_wind) + 0.5f / (chop_feature_across_wind * chop_feature_across_wind);
    surface.unresolved_slope_variance += chop_height * chop_height * mean_square_scale * chop.unresolved_slope_variance;
}

WaterSurface water_surface(const PanoramaScene& scene, const std::vector<Wave>& waves, glm::vec2 place,
                           glm::vec3 direction, float distance, float angular_footprint) {
    const glm::vec2 along = glm::normalize(glm::vec2(direction.x, direction.z));
    const float width = distance * angular_footprint;
    const Footprint footprint{along * (width / std::max(-direction.y, 1e-4f)), glm::vec2(-along.y, along.x) * width};
    WaterSurface surface{glm::vec3(0.0f, 1.0f, 0.0f), 0.0f, 0.0f};
    glm::vec2 gradient(0.0f);
    add_swell(waves, place, footprint, surface, gradient);
    add_chop(scene, place, footprint, surface, gradient);
    surface.normal = glm::normalize(glm::vec3(-gradient.x, 1.0f, -gradient.y));
    return surface;
}

float schlick_fresnel(float cosine) {
    return water_reflectance + (1.0f - water_reflectance) * std::pow(1.0f - std::clamp(cosine, 0.0f, 1.0f), 5.0f);
}

// Sunlight mirrored by facets whose slopes spread with mean square `roughness` (Beckmann).
glm::vec3 sun_glint(const PanoramaScene& scene, glm::vec3 normal, glm::vec3 to_eye, float roughness) {
    const glm::vec3 half_vector = glm::normalize(to_eye + scene.sun_direction);
    const float cos_half = glm::dot(normal, half_vector);
    if (cos_half <= 0.0f || scene.sun_direction.y <= 0.0f) return glm::vec3(0.0f);
    const float cos2 = cos_half * cos_half;
    const float tan2 = (1.0f - cos2) / cos2;
    const float facets = std::exp(-tan2 / roughness) / (std::numbers::pi_v<float> * roughness * cos2 * cos2);
    const float sun_solid_angle = std::numbers::pi_v<float> * scene.sun_angular_radius * scene.sun_angular_radius;
    const float view_cos = std::max(glm::dot(normal, to_eye), 0.05f);
    return scene.sun_colour * (sun_solid_angle * schlick_fresnel(glm::dot(half_vector, to_eye)) * facets / (4.0f * view_cos));
}

}  // namespace

std::vector<Wave> make_waves(const PanoramaScene& scene) {
    std::vector<Wave> waves;
    const float ratio = std::pow(shortest_swell_wavelength / longest_wavelength, 1.0f / (swell_count - 1));
    float wavelength = longest_wavelength;
    for (int i = 0; i < swell_count; ++i) {
        // Jittered lengths and directions keep the sum from repeating as a lattice.
        const float length = wavelength * glm::mix(0.85f, 1.15f, hash_unit(i, 2, scene.wave_seed));
        const float angle = scene.wind_angle + 0.6f * (2.0f * hash_unit(i, 0, scene.wave_seed) - 1.0f);
        const float wavenumber = two_pi / length;
        waves.push_back({{std::cos(angle), std::sin(angle)},
                         wavenumber,
                         swell_slope / wavenumber,
                         two_pi * hash_unit(i, 1, scene.wave_seed)});
        wavelength *= ratio;
    }
    return waves;
}

glm::vec3 ocean_radiance(const PanoramaScene& scene, const std::vector<Wave>& waves, glm::vec3 direction,
                         float angular_footprint) {
    const float distance = scene.eye_height / -direction.y;
    const glm::vec2 place = glm::vec2(direction.x, direction.z) * distance;
    const WaterSurface surface = water_surface(scene, waves, place, direction, distance, angular_footprint);

    const glm::vec3 to_eye = -direction;
    // Of the waves too fine to resolve, the eye sees mostly the faces turned towards it; at a
    // grazing view they mirror sky higher up than the horizon, which keeps the horizon crisp.
    const glm::vec3 towards_eye = glm::normalize(glm::vec3(to_eye.x, 0.0f, to_eye.z));
    const glm::vec3 seen_normal =
        glm::normalize(surface.normal + visible_facet_tilt * std::sqrt(surface.unresolved_slope_variance) * towards_eye);
    const float fresnel = schlick_fresnel(glm::dot(seen_normal, to_eye));
    glm::vec3 reflected = glm::reflect(direction, seen_normal);
    reflected.y = std::abs(reflected.y);  // a ray sent into the water by a steep facet
    const glm::vec3 sky = cloudy_sky(scene, glm::normalize(reflected), 0.05f, false);

    // Crests let a little more light through and look paler.
    const float crest = std::clamp(surface.height, 0.0f, 1.0f);
    const glm::vec3 body = scene.deep_water_colour * (1.0f + 1.0f * crest);
    glm::vec3 colour = glm::mix(body, sky, fresnel);
    colour += sun_glint(scene, surface.normal, to_eye, smallest_roughness + surface.unresolved_slope_variance);

    const glm::vec3 horizon = clear_sky(scene, glm::normalize(glm::vec3(direction.x, 0.0f, direction.z)));
    return glm::mix(horizon, colour, std::exp(-distance / scene.haze_distance));
}

}  // namespace zeltra::scenery
