// A frame of the smoke scene through update_smoke on a real device: the step parameters, the
// beams and the chain of dispatches over the simulation's own volumes, against the CPU chain.
#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "demo/smoke/smoke_comparison.hpp"
#include "demo/smoke/smoke_reference.hpp"
#include "demo/smoke/smoke_render.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "demo/smoke/smoke_volume_io.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

// Large enough that the cube's edges cross the volume.
constexpr std::uint32_t GRID = 32;

// The inputs for one call of update_smoke. The position selects the chain of dispatches, and its
// row also feeds the step parameters.
struct Frame {
    TrackerPosition position;
    double demo_time;
    double frame_time;
    std::uint32_t scene_param;
};

// packed is what the last packing step in the chain wrote, or empty if the chain has none.
struct ExpectedFrame {
    test::SmokeFields state;
    std::vector<glm::uvec4> packed;
};

// Runs the CPU steps in the order smoke_chain gives for the position. Each step reads the previous
// step's output and uses the parameter set indexed by its step number. state is taken by value
// because it is replaced step by step.
ExpectedFrame reference_frame(test::SmokeFields state, const Frame& frame) {
    auto params = initial_smoke_params();
    set_frame_values(params, frame.demo_time, frame.frame_time, frame.position.row);
    std::vector<glm::uvec4> packed;
    for (const SmokeDispatch& dispatch : smoke_chain(frame.position)) {
        test::ReferenceStep step = test::reference_step(state, params[dispatch.step]);
        state = std::move(step.output);
        // A later packing step replaces an earlier one's result. Steps that do not pack return an
        // empty vector and leave it alone.
        if (!step.packed.empty()) packed = std::move(step.packed);
    }
    return {std::move(state), std::move(packed)};
}

TEST(SmokeFrame, RunsTheFramesChainOnTheSimulationsOwnVolumesAndLeavesTheStateInSet1) {
    const auto& gpu = test::gpu_context();
    SmokeSimulationBuild build = create_smoke_simulation(gpu.device.get(), GRID);
    const SmokeRenderObjects render =
        create_smoke_render_objects(gpu.device.get(), build.volumes.packed_smoke_texture.view.get());
    SmokeBeams beams = create_smoke_beams(gpu.device.get(), render.zeltras_bind_group_layout.get());

    // Something already flowing, so every step has work to do.
    const test::VolumeSize size{static_cast<int>(GRID), static_cast<int>(GRID), static_cast<int>(GRID)};
    // Seeded so every run uploads the same state. z velocities span -6 to 6 and pressures -0.5 to
    // 0.5.
    test::SmokeFields state = test::zero_fields(size);
    std::mt19937 generator(11);
    std::uniform_real_distribution<float> velocity(-3.0f, 3.0f);
    std::uniform_real_distribution<float> amount(0.0f, 1.0f);
    for (std::size_t i = 0; i < size.count(); ++i) {
        state.velocity_density[i] = {velocity(generator), velocity(generator), 2.0f * velocity(generator),
                                     amount(generator)};
        state.pressure[i] = amount(generator) - 0.5f;
    }
    // The state goes into set 1, the same set the frame's result is read back from.
    test::upload_fields(state, build.volumes.smoke_texture_1, build.volumes.poisson_texture_1);

    // A frame with the cube's extra steps, then an ordinary one.
    const Frame frames[] = {{{20, 2}, 100.5, 0.1, 2}, {{20, 3}, 100.55, 0.05, 3}};
    for (const Frame& frame : frames) {
        SCOPED_TRACE("order " + std::to_string(frame.position.order) + ", row " + std::to_string(frame.position.row));
        gpu::CommandEncoder encoder = test::make_encoder();
        update_smoke(build.simulation, beams, frame.scene_param, gpu.queue.get(), encoder.get(), frame.demo_time,
                     frame.frame_time, frame.position);
        // Waits for the GPU, so the read-back sees this frame's dispatches.
        test::submit_and_wait(gpu, std::move(encoder));

        // The reference continues from the CPU's previous result, not from the GPU's. The second
        // frame is therefore compared with two frames of CPU arithmetic.
        const ExpectedFrame expected = reference_frame(state, frame);
        const test::SmokeFields actual =
            test::download_fields(build.volumes.smoke_texture_1, build.volumes.poisson_texture_1);
        EXPECT_TRUE(test::fields_match(actual, expected.state, 1e-4f));
        // Half floats keep only about three decimal digits, hence the looser tolerance for the
        // packed volume.
        EXPECT_TRUE(test::packed_match(test::download_packed(build.volumes.packed_smoke_texture), expected.packed, size,
                                       2e-3f));
        state = expected.state;

        Zeltras placed = INITIAL_ZELTRAS;
        // update_smoke must place the beams bit for bit as place_beams does for the same scene
        // parameter and the demo time narrowed to float. Only the first two beams are compared.
        place_beams(placed, frame.scene_param, static_cast<float>(frame.demo_time));
        EXPECT_EQ(beams.zeltras_uniform.zeltra1_transform, placed.zeltra1_transform);
        EXPECT_EQ(beams.zeltras_uniform.zeltra2_transform, placed.zeltra2_transform);
    }
}

}  // namespace
}  // namespace zeltra
