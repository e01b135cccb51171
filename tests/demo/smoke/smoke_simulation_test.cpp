// The smoke compute shader on a real device, each step against the same formulas computed on
// the CPU (smoke_reference), and the frame's chain through update_smoke.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <string_view>

#include <glm/gtc/packing.hpp>

#include "demo/smoke/smoke_comparison.hpp"
#include "demo/smoke/smoke_reference.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "demo/smoke/smoke_volume_io.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

using test::describe;
using test::SmokeFields;
using test::VolumeSize;

constexpr VolumeSize SHOW_GRID{100, 100, 100};
// Edges of different lengths, none a multiple of the workgroup's, so a swapped axis or a
// voxel left out shows.
constexpr VolumeSize UNEVEN_GRID{13, 11, 9};

// Velocities of a few voxels per second, up and down, some below the floor of 5 on z;
// densities and pressures of either sign where it makes sense. The outermost layer too.
SmokeFields random_fields(VolumeSize size, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> horizontal(-4.0f, 4.0f);
    std::uniform_real_distribution<float> vertical(-2.0f, 9.0f);
    std::uniform_real_distribution<float> density(0.0f, 2.0f);
    std::uniform_real_distribution<float> pressure(-1.0f, 1.0f);
    SmokeFields fields = test::zero_fields(size);
    for (std::size_t i = 0; i < size.count(); ++i) {
        fields.velocity_density[i] = {horizontal(generator), horizontal(generator), vertical(generator),
                                      density(generator)};
        fields.pressure[i] = pressure(generator);
    }
    return fields;
}

class SmokeSimulationTest : public testing::Test {
protected:
    // One simulation serves every test for its pipeline and step parameters.
    static const SmokeSimulation& simulation() {
        static const SmokeSimulationBuild build = create_smoke_simulation(test::gpu_context().device.get(), 4);
        return build.simulation;
    }
};

struct StepCase {
    std::int32_t step;
    float x;
};

TEST_F(SmokeSimulationTest, EachStepComputesItsFormulasOverTheWholeGrid) {
    const StepCase cases[] = {{0, 0.0f}, {1, 0.0f}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f},
                              {5, 0.0f}, {6, 0.0f}, {6, 1.0f}, {7, 0.0f}};
    test::SmokeStepRig rig(simulation(), UNEVEN_GRID, UNEVEN_GRID);
    const SmokeFields input = random_fields(UNEVEN_GRID, 7);
    for (const auto& [step, x] : cases) {
        SCOPED_TRACE("step " + std::to_string(step) + ", x " + std::to_string(x));
        const SmokeShaderParams params{.step = step, .delta_time = 0.25f, .time = 0.7f, .x = x};
        const test::ReferenceStep expected = test::reference_step(input, params);
        const test::ReferenceStep actual = rig.run(input, params);
        EXPECT_TRUE(test::fields_match(actual.output, expected.output, 1e-5f));
        if (step == 5) {
            EXPECT_TRUE(test::packed_match(actual.packed, expected.packed, UNEVEN_GRID, 1e-3f));
        }
    }
}

TEST_F(SmokeSimulationTest, LoadsTheOutermostLayerAndBeyondAsStillAirRisingAtFive) {
    constexpr VolumeSize size{6, 6, 6};
    SmokeFields input = test::zero_fields(size);
    std::fill(input.velocity_density.begin(), input.velocity_density.end(), glm::vec4(1.0f, -2.0f, 3.0f, 0.5f));
    std::fill(input.pressure.begin(), input.pressure.end(), 1.0f);
    test::SmokeStepRig rig(simulation(), size, size);
    const test::ReferenceStep copied = rig.run(input, {.step = 7});

    for (std::size_t i = 0; i < size.count(); ++i) {
        const glm::ivec3 c = size.voxel(i);
        const bool outer = glm::any(glm::equal(c, glm::ivec3(0))) || glm::any(glm::equal(c, glm::ivec3(5)));
        EXPECT_EQ(copied.output.velocity_density[i], outer ? glm::vec4(0, 0, 5, 0) : glm::vec4(1, -2, 5, 0.5f))
            << describe(c);  // 216 voxels: one line each is affordable
    }
    // The corner's neighbours lie on the outer layer or beyond it: no pressure, no divergence.
    EXPECT_EQ(copied.output.pressure[size.index({0, 0, 0})], 0.0f);
    EXPECT_EQ(copied.output.pressure[size.index({5, 5, 5})], 0.0f);
    // Three neighbours inside, three on the outer layer, which reads (0, 0, 5, 0):
    // divergence (1 - 0 - 2 - 0 + 5 - 5) / 3 = -1/3.
    EXPECT_FLOAT_EQ(copied.output.pressure[size.index({1, 1, 1})], (3.0f + 1.0f / 3.0f) / 6.0f);
}

TEST_F(SmokeSimulationTest, InvocationsBeyondTheGridWriteNothing) {
    // The workgroups cover 104 x 104 x 100 invocations; outputs that large show any stray write.
    constexpr VolumeSize covered{104, 104, 100};
    test::SmokeStepRig rig(simulation(), SHOW_GRID, covered);
    const test::ReferenceStep result = rig.run(test::zero_fields(SHOW_GRID), {.step = 5, .delta_time = 0.1f});

    std::size_t unwritten_inside = 0;
    std::size_t written_outside = 0;
    for (std::size_t i = 0; i < covered.count(); ++i) {
        const bool inside = SHOW_GRID.contains(covered.voxel(i));
        const bool written = result.output.velocity_density[i].x != test::UNWRITTEN_VALUE ||
                             result.output.pressure[i] != test::UNWRITTEN_VALUE ||
                             result.packed[i].x != test::UNWRITTEN_WORD;
        unwritten_inside += inside && !written;
        written_outside += !inside && written;
    }
    EXPECT_EQ(unwritten_inside, 0u);
    EXPECT_EQ(written_outside, 0u);
}

TEST_F(SmokeSimulationTest, InjectsDensityAndVelocityWithinThreeVoxelsOfEachJet) {
    const float time = 0.35f;
    test::SmokeStepRig rig(simulation(), SHOW_GRID, SHOW_GRID);
    const test::ReferenceStep result =
        rig.run(test::zero_fields(SHOW_GRID), {.step = 0, .delta_time = 0.1f, .time = time});

    const double jitter = 10.0 * std::sin(10.0 * time);
    std::size_t injected = 0;
    double nearest_kept = 1e9;
    test::VoxelMismatches mismatches;
    for (std::size_t i = 0; i < SHOW_GRID.count(); ++i) {
        const glm::ivec3 c = SHOW_GRID.voxel(i);
        double distance = 1e9;
        for (const double angle : {2.0, 2.0 / 3.0 * std::numbers::pi + 2.0, 4.0 / 3.0 * std::numbers::pi + 2.0}) {
            distance = std::min(distance, std::hypot(c.x - (50.0 + 30.0 * std::cos(angle)),
                                                     c.y - (50.0 + 30.0 * std::sin(angle)), c.z - 1.0));
        }
        const glm::vec4 v = result.output.velocity_density[i];
        glm::dvec4 expected(0.0, 0.0, 5.0, 0.0);
        if (distance < 3.0) {
            ++injected;
            expected = {(50.0 - c.x) * 10.0 + jitter, (50.0 - c.y) * 10.0 + jitter, (1.0 - c.z) * 10.0 + 150.0 + jitter,
                        1.5};
        } else {
            nearest_kept = std::min(nearest_kept, distance);
        }
        mismatches.check(glm::all(glm::lessThanEqual(glm::abs(glm::dvec4(v) - expected), glm::dvec4(1e-3))), c,
                         [&] { return "density " + std::to_string(v.w) + " at distance " + std::to_string(distance); });
    }
    EXPECT_TRUE(mismatches.result());
    EXPECT_GT(injected, 3u * 14u) << "three half balls of radius 3 on the floor";
    // No voxel lies at exactly 3.0 from a jet on this grid; the nearest ones outside come within
    // a few thousandths of it and keep their loaded value.
    EXPECT_LT(nearest_kept, 3.01);
}

// Voxel coordinate -> cell of the heart's bitmap, from the drawn extents: cell 0 covers three
// voxels (offsets -1, 0 and 1 all halve to 0), every further cell two.
int heart_cell(int offset) { return offset == -1 ? 0 : offset / 2; }

TEST_F(SmokeSimulationTest, AddsTheCubeEdgesOrTheHeartWhereTheyBelong) {
    constexpr float dt = 0.1f;
    test::SmokeStepRig rig(simulation(), SHOW_GRID, SHOW_GRID);
    const SmokeFields still = test::zero_fields(SHOW_GRID);
    const test::ReferenceStep cube = rig.run(still, {.step = 6, .delta_time = dt, .x = 0.0f});
    const test::ReferenceStep heart = rig.run(still, {.step = 6, .delta_time = dt, .x = 1.0f});

    const auto band = [](int v, int low, int high) {
        return (v >= low && v <= low + 2) || (v >= high - 2 && v <= high);
    };
    // Row 0 on top, column 0 at the smallest x.
    constexpr std::array<std::string_view, 10> HEART_ROWS{
        "..#...#..", ".###.###.", ".#######.", "#########", "#########",
        ".#######.", ".#######.", "..#####..", "...###...", "....#....",
    };
    std::size_t cube_voxels = 0;
    std::size_t heart_voxels = 0;
    test::VoxelMismatches cube_mismatches;
    test::VoxelMismatches heart_mismatches;
    for (std::size_t i = 0; i < SHOW_GRID.count(); ++i) {
        const glm::ivec3 c = SHOW_GRID.voxel(i);
        const bool in_box = c.x >= 36 && c.x <= 64 && c.y >= 36 && c.y <= 64 && c.z >= 26 && c.z <= 54;
        const int edge_axes = band(c.x, 36, 64) + band(c.y, 36, 64) + band(c.z, 26, 54);
        const bool on_edge = in_box && edge_axes >= 2;
        cube_voxels += on_edge;
        const glm::vec4 cube_value = cube.output.velocity_density[i];
        cube_mismatches.check(cube_value == glm::vec4(0, 0, 5, on_edge ? 30.0f * dt : 0.0f), c,
                              [&] { return "density " + std::to_string(cube_value.w); });

        bool lit = false;
        if (c.x >= 79 && c.x <= 97 && c.y >= 49 && c.y <= 51 && c.z >= 19 && c.z <= 39) {
            const int column = heart_cell(c.x - 80);
            const int row = 9 - heart_cell(c.z - 20);
            lit = HEART_ROWS[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#';
        }
        heart_voxels += lit;
        const glm::vec4 heart_value = heart.output.velocity_density[i];
        heart_mismatches.check(heart_value == glm::vec4(0, 0, 5, lit ? 0.3f : 0.0f), c,
                               [&] { return "density " + std::to_string(heart_value.w); });
    }
    EXPECT_TRUE(cube_mismatches.result());
    EXPECT_TRUE(heart_mismatches.result());
    EXPECT_GT(cube_voxels, 12u * 20u);
    EXPECT_GT(heart_voxels, 60u * 4u);
}

TEST_F(SmokeSimulationTest, PacksEachCellsEightDensitiesInTheRenderersOrder) {
    constexpr VolumeSize size{7, 6, 5};
    // Eight different, exactly representable densities around every cell.
    const auto density = [](glm::ivec3 c) { return static_cast<float>(1 + c.x % 2 + 2 * (c.y % 2) + 4 * (c.z % 2)); };
    SmokeFields input = test::zero_fields(size);
    for (std::size_t i = 0; i < size.count(); ++i) input.velocity_density[i].w = density(size.voxel(i));
    test::SmokeStepRig rig(simulation(), size, size);
    const test::ReferenceStep result = rig.run(input, {.step = 5});

    const auto half_pair = [&](glm::ivec3 low, glm::ivec3 high) {
        return static_cast<glm::uint>(glm::packHalf1x16(density(low))) |
               static_cast<glm::uint>(glm::packHalf1x16(density(high))) << 16;
    };
    std::size_t checked = 0;
    for (std::size_t i = 0; i < size.count(); ++i) {
        const glm::ivec3 c = size.voxel(i);
        // Cells wholly inside the walls, whose corners load as stored.
        if (glm::any(glm::lessThan(c, glm::ivec3(1))) || c.x >= size.x - 2 || c.y >= size.y - 2 || c.z >= size.z - 2) {
            continue;
        }
        ++checked;
        const glm::uvec4 expected{half_pair(c, c + glm::ivec3(1, 0, 0)),
                                  half_pair(c + glm::ivec3(0, 0, 1), c + glm::ivec3(1, 0, 1)),
                                  half_pair(c + glm::ivec3(0, 1, 0), c + glm::ivec3(1, 1, 0)),
                                  half_pair(c + glm::ivec3(0, 1, 1), c + glm::ivec3(1, 1, 1))};
        EXPECT_EQ(result.packed[i], expected) << describe(c);
    }
    EXPECT_EQ(checked, 4u * 3u * 2u);
}

}  // namespace
}  // namespace zeltra
