/*
 * Computes sky radiance for a direction. clear_sky blends zenith to horizon colours, warms the
 * horizon towards the sun's azimuth and adds two exponential glows around the sun. cloudy_sky
 * starts from that, optionally blends in the sun's disc, and for directions above the horizon
 * composites a cloud layer. The cloud layer is sampled with fractal noise on a flat plane at
 * cloud_height, shaded by denser cloud lying sunward and faded by haze with distance. Scattered
 * light is tinted by sunlight_tint, the sun's colour scaled to a peak of 1.
 */
#include "panorama/sky.hpp"

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

#include "panorama/noise.hpp"

namespace zeltra::scenery {

namespace {

// A straight up or down direction has no horizontal part; the fallback (1, 0) avoids dividing by
// zero.
glm::vec2 horizontal(glm::vec3 direction) {
    const glm::vec2 flat(direction.x, direction.z);
    const float length = glm::length(flat);
    return length > 0.0f ? flat / length : glm::vec2(1.0f, 0.0f);
}

float angle_to_sun(const PanoramaScene& scene, glm::vec3 direction) {
    // Rounding can push the dot product of unit vectors slightly past ±1, and acos of that would
    // be NaN.
    return std::acos(std::clamp(glm::dot(direction, scene.sun_direction), -1.0f, 1.0f));
}

// The sun's colour at unit brightness, for light that the sky and the clouds scatter.
glm::vec3 sunlight_tint(const PanoramaScene& scene) {
    // For example, (3000, 2700, 2200) divided by 3000 gives (1, 0.9, 0.733).
    return scene.sun_colour / std::max({scene.sun_colour.r, scene.sun_colour.g, scene.sun_colour.b});
}

struct CloudSample {
    glm::vec3 colour;
    float opacity;
};

CloudSample cloud_layer(const PanoramaScene& scene, glm::vec3 direction, float angular_footprint) {
    // The ray's length to the cloud plane. Only cloudy_sky calls this, after returning for y <= 0,
    // so y is positive; at y = 0.1 the distance is 1500 / 0.1 = 15000 m.
    const float distance = scene.cloud_height / direction.y;
    // The hit point on the plane, in units of cloud_feature_size.
    const glm::vec2 place = glm::vec2(direction.x, direction.z) * (distance / scene.cloud_feature_size);
    // Along the line of sight a sample stretches by 1 / sin(elevation).
    const float footprint = distance * angular_footprint / direction.y / scene.cloud_feature_size;
    const float density = 0.5f + 0.5f * fractal_noise(place, scene.cloud_seed, 8, 0.5f, footprint).value;
    // Cloud forms where density exceeds 1 - coverage; with coverage 0.45, that means density above
    // 0.55.
    const float excess = density - (1.0f - scene.cloud_coverage);
    // Opacity ramps from 0 at an excess of -0.02 up to 1 at 0.08, giving soft cloud edges.
    const float opacity = glm::smoothstep(-0.02f, 0.08f, excess);
    // Clear sky skips the second noise lookup below.
    if (opacity <= 0.0f) return {glm::vec3(0.0f), 0.0f};

    // Cloud lying between this point and the sun shades it; thick cloud overhead shows its
    // grey base, while near the horizon the sunlit sides face the eye.
    const glm::vec2 towards_sun = horizontal(scene.sun_direction) * 0.12f;
    // Density 0.12 feature units towards the sun's azimuth, with 6 octaves instead of 8, stands in
    // for cloud between this point and the sun.
    const float sunward_density =
        0.5f + 0.5f * fractal_noise(place + towards_sun, scene.cloud_seed, 6, 0.5f, footprint).value;
    const float sunward_excess = sunward_density - (1.0f - scene.cloud_coverage);
    const float shade = glm::smoothstep(0.0f, 0.25f, sunward_excess);
    // The grey base weight grows with elevation and reaches full weight at y >= 0.4, so low clouds
    // show their lit sides.
    const float base = glm::smoothstep(0.0f, 0.2f, excess) * std::clamp(direction.y * 2.5f, 0.0f, 1.0f);
    const glm::vec3 lit = sunlight_tint(scene) * 1.25f;
    const glm::vec3 shadowed = glm::vec3(0.42f, 0.48f, 0.58f);
    // Colour moves towards the grey by 80 % of shade or 65 % of base, whichever is larger.
    glm::vec3 colour = glm::mix(lit, shadowed, std::max(0.8f * shade, 0.65f * base));

    // Thin cloud near the sun glows with light scattered forwards.
    const float forward = std::exp(-angle_to_sun(scene, direction) / 0.2f) * (1.0f - opacity);
    colour += sunlight_tint(scene) * (2.5f * forward);

    // At 40000 m, opacity keeps e^-1 ≈ 37 %; a cloud at y = 0.05 lies 30000 m away and keeps about
    // 47 %.
    const float haze = std::exp(-distance / scene.haze_distance);
    return {colour, opacity * haze};
}

}  // namespace

glm::vec3 clear_sky(const PanoramaScene& scene, glm::vec3 direction) {
    // Below the horizon, elevation is held at 0, which gives the horizon colour.
    const float elevation = std::max(direction.y, 0.0f);
    // The cube narrows the warm tint towards the sun's azimuth: at 60° away the cosine is 0.5,
    // giving a weight of 0.125.
    const float sunward = std::pow(std::max(glm::dot(horizontal(direction), horizontal(scene.sun_direction)), 0.0f), 3.0f);
    const glm::vec3 horizon = glm::mix(scene.horizon_colour, scene.sunward_horizon_colour, sunward);
    // The horizon weight is 1 at the horizon and e^-4.5 ≈ 0.011 at the zenith.
    const glm::vec3 base = glm::mix(scene.zenith_colour, horizon, std::exp(-elevation / 0.22f));
    const float angle = angle_to_sun(scene, direction);
    // A tight glow (0.035 rad) and a wide one (0.3 rad); together they reach 1.25 times the tint
    // at the sun's centre.
    const float glow = 0.9f * std::exp(-angle / 0.035f) + 0.35f * std::exp(-angle / 0.3f);
    return base + sunlight_tint(scene) * glow;
}

glm::vec3 cloudy_sky(const PanoramaScene& scene, glm::vec3 direction, float angular_footprint, bool with_sun_disc) {
    glm::vec3 colour = clear_sky(scene, direction);
    if (with_sun_disc) {
        // The disc's edge is blended over one sample footprint, so it is antialiased at any
        // resolution.
        const float edge = angular_footprint * 0.5f;
        const float inside = 1.0f - glm::smoothstep(scene.sun_angular_radius - edge, scene.sun_angular_radius + edge,
                                                    angle_to_sun(scene, direction));
        colour = glm::mix(colour, scene.sun_colour, inside);
    }
    // Directions at or below the horizon get no clouds, which also keeps cloud_layer from dividing
    // by y <= 0.
    if (direction.y <= 0.0f) return colour;
    const CloudSample cloud = cloud_layer(scene, direction, angular_footprint);
    return glm::mix(colour, cloud.colour, cloud.opacity);
}

}  // namespace zeltra::scenery
