// The program's own CPU time per frame in each scene kind: update_demo plus
// record_scene_passes, as the main thread spends it. The GPU's work, the final pass into a
// stand-in for the surface at the render size included, is submitted and waited for outside
// the timed region; its time per frame is the counter "gpu_ms", and "gpu_x_one_sample_pass" is
// that as a multiple of a full-screen pass of one texture sample per pixel, timed before and
// after the kind's frames ("cpu" there: of the process's processor time, which other load on
// the machine disturbs less). Run with VK_ICD_FILENAMES pointing at a Vulkan driver.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/final_pipeline.hpp"
#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_passes.hpp"
#include "demo/frame/update_demo.hpp"
#include "one_sample_pass.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"
#include "support/silent_music.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat SURFACE_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

struct Show {
    DemoState demo;
    TextureBundle depth;
    TextureBundle surface;
    gpu::RenderPipeline final_pipeline;
};

Show& show() {
    static Show* const built = [] {
        const auto& gpu = test::gpu_context();
        auto* made = new Show{build_demo_state(gpu.device.get(), gpu.queue.get(), SURFACE_FORMAT, test::silent_music()),
                              create_depth_texture(gpu.device.get()),
                              test::make_target(RENDER_WIDTH, RENDER_HEIGHT, SURFACE_FORMAT), {}};
        made->final_pipeline = create_final_pipeline_for(gpu.device.get(), made->demo, SURFACE_FORMAT);
        return made;
    }();
    return *built;
}

void frame_work(benchmark::State& state, SceneKind kind, std::uint32_t param) {
    const auto& gpu = test::gpu_context();
    Show& s = show();
    s.demo.scene_kind = kind;
    s.demo.scene_param = param;
    const auto frame = [&] {
        gpu::CommandEncoder encoder = test::make_encoder();
        update_demo(s.demo, gpu.queue.get(), encoder.get());
        record_scene_passes(s.demo, s.surface.view.get(), s.depth.view.get(), s.final_pipeline.get(), encoder.get());
        return encoder;
    };
    // The kind's first frames pay for pipelines and bind groups first used by the implementation.
    for (int warm_up = 0; warm_up < 2; ++warm_up) test::submit_and_wait(gpu, frame());
    bench::SubmissionTime references = bench::one_sample_pass().median_time();
    bench::SubmissionTime frames{0.0, 0.0};
    for (auto _ : state) {
        gpu::CommandEncoder encoder = frame();
        state.PauseTiming();
        frames += bench::time_submission(std::move(encoder));
        state.ResumeTiming();
    }
    references += bench::one_sample_pass().median_time();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["gpu_ms"] = 1000.0 * frames.wall / iterations;
    state.counters["gpu_x_one_sample_pass"] = 2.0 * frames.wall / iterations / references.wall;
    state.counters["gpu_cpu_x_one_sample_pass"] = 2.0 * frames.process_cpu / iterations / references.process_cpu;
}

// Fixed iteration counts: the GPU's share of each frame, waited for outside the timing, would
// otherwise multiply a run's length by thousands in the heavy scenes.
BENCHMARK_CAPTURE(frame_work, slide, SceneKind::Slide, 5)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(frame_work, blank, SceneKind::Blank, 0)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK_CAPTURE(frame_work, discs, SceneKind::Cd, 8)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_CAPTURE(frame_work, bolts, SceneKind::Starwars, 11)->Unit(benchmark::kMicrosecond)->Iterations(4);
BENCHMARK_CAPTURE(frame_work, ocean, SceneKind::Ocean, 14)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_CAPTURE(frame_work, smoke, SceneKind::Smoke, 4)->Unit(benchmark::kMicrosecond)->Iterations(4);

}  // namespace
}  // namespace zeltra
