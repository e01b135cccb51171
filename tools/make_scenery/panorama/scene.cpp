/*
 * Builds the fixed open-ocean scene, placing the sun by azimuth and elevation in the same angle
 * convention the panorama uses.
 */
#include "panorama/scene.hpp"

#include <cmath>

namespace zeltra::scenery {

namespace {

// Azimuth about y from +z towards +x, as the panorama's longitude runs.
glm::vec3 direction_at(float azimuth, float elevation) {
    // Azimuth 0 gives +z and azimuth pi/2 gives +x, so a sun at azimuth a lands at u = a / (2 pi)
    // in the picture.
    return {std::cos(elevation) * std::sin(azimuth), std::sin(elevation), std::cos(elevation) * std::cos(azimuth)};
}

}  // namespace

PanoramaScene open_ocean_scene() {
    // The sun at azimuth 2.1 and elevation 0.21 maps to u ≈ 0.334 and v ≈ 0.433, which is about
    // column 171, row 110 of a 512 x 256 preview. The sun's radiance is thousands of times the
    // sky's, so the tone curve saturates it to white.
    return PanoramaScene{
        .sun_direction = direction_at(2.1f, 0.21f),
        .sun_colour = {3000.0f, 2700.0f, 2200.0f},
        .sun_angular_radius = 0.012f,
        .zenith_colour = {0.05f, 0.14f, 0.42f},
        .horizon_colour = {0.55f, 0.68f, 0.85f},
        .sunward_horizon_colour = {0.95f, 0.85f, 0.70f},
        .cloud_height = 1500.0f,
        .cloud_feature_size = 2500.0f,
        .cloud_coverage = 0.45f,
        .cloud_seed = 0x5c3a1d27u,
        .eye_height = 8.0f,
        .deep_water_colour = {0.004f, 0.030f, 0.055f},
        .haze_distance = 40000.0f,
        .wind_angle = 0.6f,
        .wave_seed = 0x9e3779b9u,
    };
}

}  // namespace zeltra::scenery
