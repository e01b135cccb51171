// The program's own CPU time per frame in each scene kind: update_demo plus
// record_scene_passes, as the main thread spends it ("CPU"). The GPU's work, the final pass into
// a stand-in for the surface at the render size included, is submitted and waited for outside
// the CPU timing; its time per frame is the counter "gpu_ms", the whole frame's the "Time", and "gpu_x_one_sample_pass" is
// that as a multiple of a full-screen pass of one texture sample per pixel, timed before and
// after the kind's frames ("cpu" there: of the process's processor time, which other load on
// the machine disturbs less). Run with VK_ICD_FILENAMES pointing at a Vulkan driver.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <set>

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
    static Show built = [] {
        const auto& gpu = test::gpu_context();
        Show made{build_demo_state(gpu.device.get(), gpu.queue.get(), SURFACE_FORMAT, test::silent_music()),
                  create_depth_texture(gpu.device.get()), test::make_target(RENDER_WIDTH, RENDER_HEIGHT, SURFACE_FORMAT),
                  {}};
        made.final_pipeline = create_final_pipeline_for(gpu.device.get(), made.demo, SURFACE_FORMAT);
        return made;
    }();
    return built;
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
    // The kind's first frames in the process pay for pipelines and bind groups first used by the
    // implementation; later runs of the kind find them warm.
    static std::set<SceneKind> warm_kinds;
    if (warm_kinds.insert(kind).second) {
        for (int warm_up = 0; warm_up < 2; ++warm_up) test::submit_and_wait(gpu, frame());
    }
    bench::SubmissionTime references = bench::one_sample_pass().median_time();
    bench::SubmissionTime frames{0.0, 0.0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gpu::CommandEncoder encoder = frame();
        state.PauseTiming();
        const std::chrono::duration<double> recording = std::chrono::steady_clock::now() - start;
        const bench::SubmissionTime submission = bench::time_submission(std::move(encoder));
        state.SetIterationTime(recording.count() + submission.wall);
        frames += submission;
        state.ResumeTiming();
    }
    references += bench::one_sample_pass().median_time();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["gpu_ms"] = 1000.0 * frames.wall / iterations;
    state.counters["gpu_x_one_sample_pass"] = 2.0 * frames.wall / iterations / references.wall;
    state.counters["gpu_cpu_x_one_sample_pass"] = 2.0 * frames.process_cpu / iterations / references.process_cpu;
}

// The iterations follow the whole frame's time, the GPU's share included: timed by the CPU's
// share alone, a heavy scene would run thousands of frames, and a brief run
// (--benchmark_min_time=0) would not be brief.
#define FRAME_WORK(name, kind, param) \
    BENCHMARK_CAPTURE(frame_work, name, kind, param)->Unit(benchmark::kMicrosecond)->UseManualTime()
FRAME_WORK(slide, SceneKind::Slide, 5);
FRAME_WORK(blank, SceneKind::Blank, 0);
FRAME_WORK(discs, SceneKind::Cd, 8);
FRAME_WORK(bolts, SceneKind::Starwars, 11);
FRAME_WORK(ocean, SceneKind::Ocean, 14);
FRAME_WORK(smoke, SceneKind::Smoke, 4);

}  // namespace
}  // namespace zeltra
