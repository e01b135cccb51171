/*
 * Checks scatter_instances, which draws disc and bolt positions from one Xoshiro256PlusPlus seeded
 * with SCATTER_SEED. The tests pin the first positions, the exact number and order of random
 * outputs used, the position ranges, and the rotations.
 */
#include "demo/geometry/instance_scatter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "demo/geometry/instance_record.hpp"

namespace zeltra {
namespace {

// Total generator outputs one scatter uses.
constexpr std::uint64_t SCATTER_OUTPUTS = 1503;

// Equal to within EXPECT_FLOAT_EQ's few units in the last place on each axis.
void expect_position(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// Replays the scatter's generator, one next() per output, so a test can name the output a field
// came from.
Xoshiro256PlusPlus seeded_after(std::uint64_t outputs) {
    auto rng = Xoshiro256PlusPlus::from_seed(SCATTER_SEED);
    for (std::uint64_t i = 0; i < outputs; ++i) rng.next();
    return rng;
}

class InstanceScatterTest : public testing::Test {
protected:
    // Each test gets its own freshly built scatter.
    const InstanceScatter scatter = scatter_instances();
};

TEST_F(InstanceScatterTest, PlacesTheFirstDiscsAndBoltsWhereTheSeedLeadsAlways) {
    expect_position(scatter.cd_instances[0].position, {-3.5525475f, -3.3690758f, -21.912006f}, "disc 0");
    expect_position(scatter.cd_instances[1].position, {14.869797f, 1.4979553f, -22.582230f}, "disc 1");
    expect_position(scatter.starwars_instances[0].position, {-23.825333f, 4.0810661f, -4.0487089f}, "bolt 0");
    expect_position(scatter.starwars_instances[1].position, {56.638794f, 4.0153675f, -2.5508537f}, "bolt 1");

    const InstanceScatter again = scatter_instances();
    EXPECT_EQ(again.rng, scatter.rng);
    // Two runs must agree byte for byte, not merely to within a tolerance.
    EXPECT_EQ(std::memcmp(&again.cd_instances, &scatter.cd_instances, sizeof scatter.cd_instances), 0);
    EXPECT_EQ(std::memcmp(&again.starwars_instances, &scatter.starwars_instances, sizeof scatter.starwars_instances), 0);
}

TEST_F(InstanceScatterTest, TakesExactly1503OutputsDiscsFirst) {
    // The generator left in the result must have taken exactly 1503 steps.
    EXPECT_EQ(scatter.rng, seeded_after(SCATTER_OUTPUTS));

    auto first = seeded_after(0);
    EXPECT_EQ(scatter.cd_instances[0].position.x, first.uniform(-30.0f, 30.0f)) << "output 1 is disc 0's x";
    // After 902 steps, the next uniform draw uses output 903.
    auto at_903 = seeded_after(902);
    EXPECT_EQ(scatter.cd_instances[CENTRE_DISC_INDEX].position.z, at_903.uniform(-25.0f, 0.0f))
        << "output 903 is disc 300's z";
    // The same generator continues with output 904, the first value drawn for a bolt.
    EXPECT_EQ(scatter.starwars_instances[0].position.x, -40.0f + at_903.uniform(-20.0f, 20.0f))
        << "output 904 is bolt 0's a";
}

TEST_F(InstanceScatterTest, KeepsEveryDiscAndBoltInItsRange) {
    for (std::size_t i = 0; i < CD_INSTANCE_COUNT; ++i) {
        const auto& p = scatter.cd_instances[i].position;
        // Every range is half-open: each low bound is included and each high bound is not.
        EXPECT_TRUE(p.x >= -30 && p.x < 30 && p.y >= -16 && p.y < 16 && p.z >= -25 && p.z < 0) << "disc " << i;
    }
    for (std::size_t i = 0; i < STARWARS_INSTANCE_COUNT; ++i) {
        const auto& p = scatter.starwars_instances[i].position;
        // Odd bolts fall in 20 to 60 and even ones in -60 to -20.
        const float lane_low = i % 2 == 1 ? 20.0f : -60.0f;
        EXPECT_TRUE(p.x >= lane_low && p.x < lane_low + 40 && p.y >= -10 && p.y < 10 && p.z >= -10 && p.z < 0)
            << "bolt " << i;
    }
}

TEST_F(InstanceScatterTest, TurnsDiscIByThreeIDegreesAboutZAndLeavesBoltsUnturned) {
    const float half = std::numbers::sqrt2_v<float> / 2;
    const struct {
        std::size_t disc;
        float z;
        float w;
    } cases[] = {{0, 0, 1}, {30, half, half}, {60, 1, 0}, {120, 0, -1}};
    for (const auto& c : cases) {
        const auto& q = scatter.cd_instances[c.disc].rotation;
        EXPECT_EQ(q.x, 0.0f) << "disc " << c.disc;
        EXPECT_EQ(q.y, 0.0f) << "disc " << c.disc;
        EXPECT_NEAR(q.z, c.z, 1e-6) << "disc " << c.disc;
        EXPECT_NEAR(q.w, c.w, 1e-6) << "disc " << c.disc;
    }
    // Turns about Z keep +Z fixed, so every disc's dot is 1.
    for (const auto& record : to_instance_records(scatter.cd_instances)) EXPECT_EQ(record.dot, 1.0f);

    // Bolts keep the all-zero quaternion, which the record builder turns into an identity
    // rotation.
    for (const auto& bolt : scatter.starwars_instances) {
        EXPECT_EQ(bolt.rotation.x, 0.0f);
        EXPECT_EQ(bolt.rotation.y, 0.0f);
        EXPECT_EQ(bolt.rotation.z, 0.0f);
        EXPECT_EQ(bolt.rotation.w, 0.0f);
    }
}

}  // namespace
}  // namespace zeltra
