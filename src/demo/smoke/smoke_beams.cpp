/*
 * Computes each frame's world-to-beam matrices and colours for the smoke scene from a fixed table
 * of four beam placements. Each row names the Zeltras members it writes through member pointers,
 * so one loop can fill any beam. place_beams sways the tilt axis and the tilt with 7t, rotates
 * about that axis, moves the result to the beam's corner and inverts it.
 */
#include "demo/smoke/smoke_beams.hpp"

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "demo/geometry/angles.hpp"
#include "demo/geometry/quaternion.hpp"

namespace zeltra {
namespace {

constexpr float PI = 3.14159265358979f;

struct BeamPlacement {
    float azimuth;         // of the tilt axis, before the sway, in radians
    float tilt_sin_swing;  // tilt in degrees = 50 + tilt_sin_swing x sin(7t) + tilt_cos_swing x cos(7t)
    float tilt_cos_swing;
    glm::vec3 corner;  // where the beam rises, in voxels
    glm::vec3 color;
    glm::mat4 Zeltras::*transform;
    ColorSlot Zeltras::*color_slot;
};

constexpr std::array<BeamPlacement, 4> BEAMS{{
    {0.75f * PI, 0.0f, 10.0f, {0, 0, 0}, {1.0f, 0.3f, 0.3f}, &Zeltras::zeltra1_transform, &Zeltras::zeltra1_color},
    {0.25f * PI, 10.0f, 0.0f, {0, 100, 0}, {0.3f, 1.0f, 0.3f}, &Zeltras::zeltra2_transform, &Zeltras::zeltra2_color},
    {1.25f * PI, -10.0f, 0.0f, {100, 0, 0}, {0.3f, 0.3f, 1.0f}, &Zeltras::zeltra3_transform, &Zeltras::zeltra3_color},
    {1.75f * PI, 0.0f, -10.0f, {100, 100, 0}, {1.0f, 1.0f, 0.3f}, &Zeltras::zeltra4_transform, &Zeltras::zeltra4_color},
}};

constexpr float BASE_TILT_DEGREES = 50.0f;
constexpr float SWAY_RADIANS = 0.2f;

}  // namespace

void place_beams(Zeltras& zeltras, std::uint32_t scene_param, float t) {
    const float s7 = std::sin(7.0f * t);
    const float c7 = std::cos(7.0f * t);
    for (std::size_t k = 0; k < BEAMS.size(); ++k) {
        // Beam 1 always; beam k + 1 once the scene asks for that many.
        if (k > 0 && scene_param < k + 1) break;
        const BeamPlacement& beam = BEAMS[k];
        const float azimuth = SWAY_RADIANS * s7 + beam.azimuth;
        // For beam 1 at t = 0, sin 0 = 0 and cos 0 = 1, so its tilt is 50 + 10 = 60 degrees about
        // an axis at azimuth 0.75 pi.
        const float tilt = BASE_TILT_DEGREES + beam.tilt_sin_swing * s7 + beam.tilt_cos_swing * c7;
        const glm::vec3 axis(std::cos(azimuth), std::sin(azimuth), 0.0f);
        const glm::mat4 rotation = glm::mat4_cast(axis_rotation(axis, tilt * RADIANS_PER_DEGREE));
        glm::mat4 translation(1.0f);
        translation[3] = glm::vec4(beam.corner, 1.0f);
        zeltras.*beam.transform = glm::inverse(translation * rotation);
        zeltras.*beam.color_slot = ColorSlot{beam.color, 0.0f};
    }
}

}  // namespace zeltra
