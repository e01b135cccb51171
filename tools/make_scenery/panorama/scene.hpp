#pragma once
// Everything the panorama depicts, in one record. Directions have y up; lengths are metres.
// Radiances are linear, in units where the sky near the horizon is about 1.
#include <glm/vec3.hpp>

#include <cstdint>

namespace zeltra::scenery {

struct PanoramaScene {
    glm::vec3 sun_direction;          // unit vector towards the sun
    glm::vec3 sun_colour;             // radiance of the sun's disc
    float sun_angular_radius;         // radians
    glm::vec3 zenith_colour;
    glm::vec3 horizon_colour;
    glm::vec3 sunward_horizon_colour; // the horizon's warmer tint below the sun
    float cloud_height;               // of the cloud layer above the eye
    float cloud_feature_size;         // width of a typical cloud
    float cloud_coverage;             // 0 clear to 1 overcast
    std::uint32_t cloud_seed;
    float eye_height;                 // above the mean water level
    glm::vec3 deep_water_colour;
    float haze_distance;              // distance at which haze hides 63 % of what lies behind
    float wind_angle;                 // radians about y, the direction the waves travel
    std::uint32_t wave_seed;
};

PanoramaScene open_ocean_scene();

}  // namespace zeltra::scenery
