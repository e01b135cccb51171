// The disc and bolt steps over plain instance lists: motion by the frame time, respawns drawn
// from the show's generator in index order, rotations by the demo time.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "demo/geometry/quaternion.hpp"
#include "demo/scenes/bolt_scene.hpp"
#include "demo/scenes/disc_scene.hpp"

namespace zeltra {
namespace {

// A fixed seed, for generators whose draws a test replays or whose state it expects to stay
// untouched.
constexpr Xoshiro256PlusPlus::State SOME_STATE{1, 2, 3, 4};

// Compares component by component, so a quaternion that differs only in sign fails here even
// though it is the same rotation.
void expect_quaternion(const glm::quat& actual, const glm::quat& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-6f) << what;
}

// A frame time of 3.0 moves each disc 30 towards +z. A disc at -25 would end at 5 and respawn,
// while one at -35 would end at -5 and stay.
TEST(DiscStep, AfterAStallRespawnsEachDiscThatReachesTheCameraOnceFromTheSharedGenerator) {
    InstanceScatter scatter = scatter_instances();
    const auto before = scatter.cd_instances;
    // The generator as it was before the step, so the expected respawn depths can be drawn again
    // in the same order.
    Xoshiro256PlusPlus expected_rng = scatter.rng;

    step_discs(scatter.cd_instances, scatter.rng, 3.0f, 2.0f);

    for (std::size_t i = 0; i < CENTRE_DISC_INDEX; ++i) {
        const float moved = before[i].position.z + 30.0f;
        const float z = scatter.cd_instances[i].position.z;
        // A disc that lands exactly on 0 respawns too.
        if (moved >= 0.0f) {
            // Draws from the copy only for discs that respawn. The values therefore match only if
            // step_discs draws in index order and skips discs that stay.
            EXPECT_EQ(z, expected_rng.uniform(-40.0f, -20.0f)) << "disc " << i << " respawns in index order";
        } else {
            EXPECT_EQ(z, moved) << "disc " << i;
        }
        EXPECT_EQ(scatter.cd_instances[i].position.x, before[i].position.x);
        EXPECT_EQ(scatter.cd_instances[i].scale, before[i].scale);
    }
    // Equal states mean the step drew exactly once per respawned disc.
    EXPECT_EQ(scatter.rng, expected_rng) << "one draw per respawned disc, no more";
}

TEST(DiscStep, TurnsDiscsByTheDemoTimeAndPlacesTheCentreDisc) {
    // With a frame time of 0 no disc moves, so only the rotations and the centre disc change. This
    // generator is separate from the scatter's.
    std::array<SceneInstance, CD_INSTANCE_COUNT> discs = scatter_instances().cd_instances;
    Xoshiro256PlusPlus rng(SOME_STATE);
    const float t = 1.25f;
    step_discs(discs, rng, 0.0f, t);

    // Disc 7 turns by t + 7 about x and by 7 - t about y, as half-angle quaternions with the x
    // factor first.
    const glm::quat x_then_y_for_7 =
        quaternion_xyzw(std::sin((t + 7) / 2), 0, 0, std::cos((t + 7) / 2)) *
        quaternion_xyzw(0, std::sin((7 - t) / 2), 0, std::cos((7 - t) / 2));
    expect_quaternion(discs[7].rotation, x_then_y_for_7, "disc 7");
    // Hamilton product with Rx on the left: w = cx cy, x = sx cy, y = cx sy, z = sx sy.
    const float ax = (t + 7) / 2, ay = (7 - t) / 2;
    // Swapping the factors would flip only the sign of z, so the written-out form pins the order
    // of the product.
    expect_quaternion(discs[7].rotation,
                      quaternion_xyzw(std::sin(ax) * std::cos(ay), std::cos(ax) * std::sin(ay),
                                      std::sin(ax) * std::sin(ay), std::cos(ax) * std::cos(ay)),
                      "disc 7 written out");

    const SceneInstance& centre = discs[CENTRE_DISC_INDEX];
    // The centre disc is set to a fixed point. It is turned by axis_rotation with cos t about x
    // and sin t about y, about 0.315 and 0.949 for t = 1.25.
    EXPECT_EQ(centre.position, glm::vec3(0.0f, 0.0f, 7.5f));
    expect_quaternion(centre.rotation, axis_rotation({1, 0, 0}, std::cos(t)) * axis_rotation({0, 1, 0}, std::sin(t)),
                      "centre disc");
}

TEST(BoltStep, MovesOddBoltsTowardsMinusXAndEvenOnesTowardsPlusX) {
    std::array<SceneInstance, STARWARS_INSTANCE_COUNT> bolts{};
    bolts[0].position = {0.0f, 1.0f, -2.0f};
    bolts[1].position = {0.0f, 1.0f, -2.0f};
    Xoshiro256PlusPlus rng(SOME_STATE);
    // Half a unit of frame time moves a bolt 5 along x. The other zeroed bolts stay within ±20, so
    // none of them draws.
    step_bolts(bolts, rng, 0.5f);
    EXPECT_EQ(bolts[0].position, glm::vec3(5.0f, 1.0f, -2.0f));
    EXPECT_EQ(bolts[1].position, glm::vec3(-5.0f, 1.0f, -2.0f));
    EXPECT_EQ(rng, Xoshiro256PlusPlus(SOME_STATE));
}

TEST(BoltStep, RespawnsABoltPast20OnItsOwnSideWithThreeDrawsButNotOneExactlyAt20) {
    std::array<SceneInstance, STARWARS_INSTANCE_COUNT> bolts{};
    bolts[1].position = {-25.0f, 0.0f, 0.0f};  // odd, past -20
    bolts[2].position = {20.0f, 3.0f, -1.0f};  // even, exactly at +20: stays
    bolts[4].position = {20.5f, 0.0f, 0.0f};   // even, past +20
    Xoshiro256PlusPlus rng(SOME_STATE);
    Xoshiro256PlusPlus expected(SOME_STATE);
    // A frame time of 0 leaves only the respawn rule acting.
    step_bolts(bolts, rng, 0.0f);

    // Bolt 1 draws before bolt 4, three values each, for x offset, y and z in that order.
    const float a1 = expected.uniform(-10, 10), b1 = expected.uniform(-10, 10), c1 = expected.uniform(-10, 0);
    const float a4 = expected.uniform(-10, 10), b4 = expected.uniform(-10, 10), c4 = expected.uniform(-10, 0);
    // An odd bolt that passed -20 comes back at 30 plus an offset of up to 10 in either direction.
    // The test expects x in [20, 40).
    EXPECT_EQ(bolts[1].position, glm::vec3(30.0f + a1, b1, c1));
    EXPECT_TRUE(bolts[1].position.x >= 20.0f && bolts[1].position.x < 40.0f);
    // The limit is strict: a bolt exactly at 20 is not past it.
    EXPECT_EQ(bolts[2].position, glm::vec3(20.0f, 3.0f, -1.0f));
    EXPECT_EQ(bolts[4].position, glm::vec3(-30.0f + a4, b4, c4));
    EXPECT_EQ(rng, expected);
}

TEST(BoltStep, AimsTheCameraAndLeavesItsLens) {
    CameraSetup camera = INITIAL_CAMERA_SETUP;
    aim_bolt_camera(camera);
    EXPECT_EQ(camera.eye, glm::vec3(-6.0f, -6.0f, 10.0f));
    EXPECT_EQ(camera.target, glm::vec3(-5.0f, -1.0f, 0.0f));
    EXPECT_EQ(camera.fovy, INITIAL_CAMERA_SETUP.fovy);
    EXPECT_EQ(camera.up, INITIAL_CAMERA_SETUP.up);
}

}  // namespace
}  // namespace zeltra
