/*
 * Turns a CameraSetup into the view-projection uniform. It combines a right-handed look-at, a
 * hand-written OpenGL-style perspective whose inputs are checked first, and the fixed depth remap
 * applied last.
 */
#include "demo/geometry/camera.hpp"

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

#include "base/fatal.hpp"
#include "demo/geometry/angles.hpp"

namespace zeltra {

namespace {

// 2^-23, the float spacing just above 1. An aspect or a near-to-far gap at or below it is rejected
// as degenerate.
constexpr float SMALLEST_SPAN = 0x1p-23f;

void check_projection(const CameraSetup& camera, float fovy_radians) {
    // The comparisons are written negated, so a NaN field of view, aspect or plane distance also
    // fails the check.
    if (!(fovy_radians > 0.0f && fovy_radians < std::numbers::pi_v<float>)) {
        fatal_stop(fmt::format("camera field of view {} degrees is not between 0 and 180", camera.fovy));
    }
    if (!(std::fabs(camera.aspect) > SMALLEST_SPAN)) {
        fatal_stop(fmt::format("camera aspect {} is too close to zero", camera.aspect));
    }
    if (!(camera.znear > 0.0f && camera.zfar > 0.0f && std::fabs(camera.zfar - camera.znear) > SMALLEST_SPAN)) {
        fatal_stop(fmt::format("camera planes near {} and far {} must be positive and apart", camera.znear,
                               camera.zfar));
    }
}

// OpenGL convention, clip z from -w at the near plane to +w at the far one. glm's own
// perspective divides 1 by aspect x tan, which rounds differently from c / aspect.
glm::mat4 perspective(const CameraSetup& camera) {
    const float fovy_radians = camera.fovy * RADIANS_PER_DEGREE;
    check_projection(camera, fovy_radians);
    // Example: fovy 45 gives c = 1 / tan(22.5 degrees) ≈ 2.414, and with aspect 16/9 the x scale
    // is about 1.358.
    const float c = 1.0f / std::tan(fovy_radians * 0.5f);
    const float n = camera.znear;
    const float g = camera.zfar;
    // Check at z = -n: clip z = ((g + n)(-n) + 2gn) / (n - g) = -n, and w = n, so z/w = -1 at the
    // near plane.
    return glm::mat4(glm::vec4(c / camera.aspect, 0.0f, 0.0f, 0.0f), glm::vec4(0.0f, c, 0.0f, 0.0f),
                     glm::vec4(0.0f, 0.0f, (g + n) / (n - g), -1.0f),
                     glm::vec4(0.0f, 0.0f, 2.0f * g * n / (n - g), 0.0f));
}

}  // namespace

void update_view_proj(CameraUniform& uniform, const CameraSetup& camera) {
    const glm::mat4 view = glm::lookAtRH(camera.eye, camera.target, camera.up);
    // In column-vector order the view applies first, then the perspective, then the remap.
    uniform.view_proj = DEPTH_REMAP_MATRIX * (perspective(camera) * view);
}

}  // namespace zeltra
