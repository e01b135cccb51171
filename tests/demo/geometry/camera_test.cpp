/*
 * Checks update_view_proj, which writes one view-projection matrix into a CameraUniform from a
 * CameraSetup. The tests pin the matrix of INITIAL_CAMERA_SETUP entry by entry, probe depth along
 * a tilted view ray, and check that a setup with an unusable field of view, aspect or plane pair
 * ends the process with a message naming the bad value.
 */
#include "demo/geometry/camera.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include <glm/geometric.hpp>

namespace zeltra {
namespace {

// The camera numbers are known to about six digits.
constexpr float SIX_DIGITS = 1e-4f;

// Starts from a default uniform so that only update_view_proj decides the result.
glm::mat4 view_proj_of(const CameraSetup& camera) {
    CameraUniform uniform;
    update_view_proj(uniform, camera);
    return uniform.view_proj;
}

// A uniform that is never updated still transforms points unchanged.
TEST(Camera, StartsAsTheIdentityBeforeTheFirstUpdate) {
    EXPECT_EQ(CameraUniform{}.view_proj, glm::mat4(1.0f));
}

TEST(Camera, TheInitialCameraGivesTheKnownViewProjection) {
    const glm::mat4 view_proj = view_proj_of(INITIAL_CAMERA_SETUP);
    const std::array<glm::vec4, 4> expected{{
        {1.3580f, 0, 0, 0},
        {0, 2.41421f, 0, 0},
        {0, 0, -0.501001f, -1.501f},
        {0, 0, 4.90991f, 14.9099f},
    }};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // glm matrices index column first, so [column][row] lines up with `expected`, which is
            // written one column per row.
            EXPECT_NEAR(view_proj[column][row], expected[column][row], SIX_DIGITS)
                << "column " << column << ", row " << row;
        }
    }
    const glm::vec4 origin = view_proj * glm::vec4(0, 0, 0, 1);
    // The world origin lands at this depth after the divide by w.
    EXPECT_NEAR(origin.z / origin.w, 0.3293f, SIX_DIGITS);
}

// What the stored depth remap does, seen on the bolt scene's tilted camera: depth 0 at twice
// the harmonic mean of the planes, never reaching k / (1 + k) far away, and everything drawn
// at about two thirds of the usual size.
TEST(Camera, TheDepthRemapShiftsNearDepthAndLeavesNoFarPlane) {
    CameraSetup camera = INITIAL_CAMERA_SETUP;
    camera.eye = {-6, -6, 10};
    camera.target = {-5, -1, 0};
    const glm::mat4 view_proj = view_proj_of(camera);
    const glm::vec3 forward = glm::normalize(camera.target - camera.eye);
    // Clip-space position of the point `distance` units from the eye along the line of sight.
    const auto clip_at = [&](float distance) { return view_proj * glm::vec4(camera.eye + distance * forward, 1.0f); };

    const glm::vec4 target = view_proj * glm::vec4(camera.target, 1.0f);
    EXPECT_NEAR(target.x / target.w, 0.0f, 1e-6f);
    // The target lies on the line of sight, so it projects to the centre of the screen.
    EXPECT_NEAR(target.y / target.w, 0.0f, 1e-6f);

    const float n = camera.znear;
    const float g = camera.zfar;
    const glm::vec4 zero_depth = clip_at(2 * n * g / (n + g));
    EXPECT_NEAR(zero_depth.z / zero_depth.w, 0.0f, 1e-5f);

    // With far much larger than near, k is close to 0.5, which is where the 1.5 in the message
    // below comes from.
    const float k = 0.5f * (g + n) / (g - n);
    const glm::vec4 far_away = clip_at(1e5f);
    EXPECT_LT(far_away.z / far_away.w, k / (1 + k));
    EXPECT_GT(far_away.z / far_away.w, k / (1 + k) - 1e-3f);
    // w grows linearly with distance, so at 1e5 units the ratio is close to its limit of 1 + k.
    EXPECT_NEAR(far_away.w / 1e5f, 1 + k, 1e-3f) << "w grows as about 1.5 times the distance";
}

TEST(Camera, FollowsTheAspect) {
    CameraSetup wide = INITIAL_CAMERA_SETUP;
    wide.aspect = 2 * INITIAL_CAMERA_SETUP.aspect;
    // Only the x scale depends on the aspect: doubling the aspect halves entry [0][0].
    EXPECT_FLOAT_EQ(view_proj_of(wide)[0][0] * 2, view_proj_of(INITIAL_CAMERA_SETUP)[0][0]);
}

TEST(CameraDeathTest, StopsOnACameraWithoutAProjection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct BadCamera {
        const char* what;
        float fovy;
        float aspect;
        float znear;
        float zfar;
        const char* message;
    };
    const BadCamera cases[] = {
        {"no field of view", 0, 1, 0.1f, 100, "field of view 0 degrees is not between 0 and 180"},
        {"a negative field of view", -45, 1, 0.1f, 100, "field of view -45 degrees"},
        {"a half-turn field of view", 180, 1, 0.1f, 100, "field of view 180 degrees"},
        {"an unknown field of view", nan, 1, 0.1f, 100, "field of view nan degrees"},
        {"a zero aspect", 45, 0, 0.1f, 100, "aspect 0 is too close to zero"},
        {"a tiny aspect", 45, -1e-9f, 0.1f, 100, "aspect -1e-09 is too close to zero"},
        {"an unknown aspect", 45, nan, 0.1f, 100, "aspect nan"},
        {"a near plane at the eye", 45, 1, 0, 100, "planes near 0 and far 100 must be positive and apart"},
        {"a far plane behind the eye", 45, 1, 0.1f, -100, "planes near 0.1 and far -100"},
        {"planes together", 45, 1, 5, 5, "planes near 5 and far 5"},
        {"an unknown near plane", 45, 1, nan, 100, "planes near nan"},
    };
    for (const auto& c : cases) {
        // Each case begins from the known good setup and changes only the four projection fields,
        // so the failure comes from those fields alone.
        CameraSetup camera = INITIAL_CAMERA_SETUP;
        camera.fovy = c.fovy;
        camera.aspect = c.aspect;
        camera.znear = c.znear;
        camera.zfar = c.zfar;
        CameraUniform uniform;
        // EXPECT_DEATH treats the message as a regular expression to find in the dying process's
        // error output, so a leading part of the message is enough.
        EXPECT_DEATH(update_view_proj(uniform, camera), c.message) << c.what;
    }
}

}  // namespace
}  // namespace zeltra
