#include "panorama/ocean.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "panorama/noise.hpp"
#include "panorama/sky.hpp"

namespace zeltra::scenery {

namespace {

constexpr int wave_count = 40;
constexpr float longest_wavelength = 60.0f;
constexpr float shortest_wavelength = 0.05f;
constexpr float wave_slope = 0.045f;       // amplitude x wavenumber of every wave
constexpr float smallest_roughness = 0.0015f;
constexpr float water_reflectance = 0.02f; // at normal incidence

struct WaterSurface {
    glm::vec3 normal;
    float height;
    float unresolved_slope_variance;  // of the waves too fine for the sample
};

WaterSurface water_surface(const std::vector<Wave>& waves, glm::vec2 place, glm::vec3 direction, float distance,
                           float angular_footprint) {
    const glm::vec2 along = glm::normalize(glm::vec2(direction.x, direction.z));
    const glm::vec2 across(-along.y, along.x);
    const float stretch = 1.0f / std::max(-direction.y, 1e-4f);
    glm::vec2 gradient(0.0f);
    float height = 0.0f;
    float unresolved = 0.0f;
    for (const Wave& wave : waves) {
        // The sample's extent along this wave's direction, in wavelengths.
        const float extent = distance * angular_footprint *
                             std::hypot(glm::dot(wave.direction, along) * stretch, glm::dot(wave.direction, across));
        const float cycles = extent * wave.wavenumber / (2.0f * std::numbers::pi_v<float>);
        const float resolved = 1.0f - glm::smoothstep(0.25f, 0.5f, cycles);
        const float slope = wave.amplitude * wave.wavenumber;
        unresolved += (1.0f - resolved * resolved) * slope * slope * 0.5f;
        if (resolved <= 0.0f) continue;
        const float angle = wave.wavenumber * glm::dot(wave.direction, place) + wave.phase;
        height += resolved * wave.amplitude * std::sin(angle);
        gradient += resolved * slope * std::cos(angle) * wave.direction;
    }
    return {glm::normalize(glm::vec3(-gradient.x, 1.0f, -gradient.y)), height, unresolved};
}

float schlick_fresnel(float cosine) {
    return water_reflectance + (1.0f - water_reflectance) * std::pow(1.0f - std::clamp(cosine, 0.0f, 1.0f), 5.0f);
}

// Sunlight mirrored by facets whose slopes spread with variance `roughness` (Beckmann).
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
    const float ratio = std::pow(shortest_wavelength / longest_wavelength, 1.0f / (wave_count - 1));
    float wavelength = longest_wavelength;
    for (int i = 0; i < wave_count; ++i) {
        // Long swell keeps to the wind; short waves spread wider.
        const float spread = glm::mix(0.35f, 1.4f, static_cast<float>(i) / (wave_count - 1));
        const float angle = scene.wind_angle + spread * (2.0f * hash_unit(i, 0, scene.wave_seed) - 1.0f);
        const float wavenumber = 2.0f * std::numbers::pi_v<float> / wavelength;
        waves.push_back({{std::cos(angle), std::sin(angle)},
                         wavenumber,
                         wave_slope / wavenumber,
                         2.0f * std::numbers::pi_v<float> * hash_unit(i, 1, scene.wave_seed)});
        wavelength *= ratio;
    }
    return waves;
}

glm::vec3 ocean_radiance(const PanoramaScene& scene, const std::vector<Wave>& waves, glm::vec3 direction,
                         float angular_footprint) {
    const float distance = scene.eye_height / -direction.y;
    const glm::vec2 place = glm::vec2(direction.x, direction.z) * distance;
    const WaterSurface surface = water_surface(waves, place, direction, distance, angular_footprint);

    const glm::vec3 to_eye = -direction;
    const float fresnel = schlick_fresnel(glm::dot(surface.normal, to_eye));
    glm::vec3 reflected = glm::reflect(direction, surface.normal);
    reflected.y = std::abs(reflected.y);  // a ray sent into the water by a steep facet
    const glm::vec3 sky = cloudy_sky(scene, glm::normalize(reflected), 0.05f, false);

    // Crests let a little more light through and look paler.
    const float crest = std::clamp(surface.height * 2.0f, 0.0f, 1.0f);
    const glm::vec3 body = scene.deep_water_colour * (1.0f + 0.8f * crest);
    glm::vec3 colour = glm::mix(body, sky, fresnel);
    colour += sun_glint(scene, surface.normal, to_eye, smallest_roughness + surface.unresolved_slope_variance);

    const glm::vec3 horizon = clear_sky(scene, glm::normalize(glm::vec3(direction.x, 0.0f, direction.z)));
    return glm::mix(horizon, colour, std::exp(-distance / scene.haze_distance));
}

}  // namespace zeltra::scenery
