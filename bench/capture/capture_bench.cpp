// zeltra_capture's cost per step in each scene kind: steps only updated (KIND_updated), and
// steps rendered, read back and written as PNG (KIND_written). Beside each, what such a step
// costs at the least, submitted and waited for the same way: update_demo alone
// (KIND_update_only), or with the kind's passes into a stand-in for the surface
// (KIND_update_and_passes); and the one-sample full-screen pass, timed before and after the
// kind's steps ("x_one_sample_pass"). "cpu_ms" is the main thread's processor time per step.
// Run with VK_ICD_FILENAMES pointing at a Vulkan driver.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <utility>

#include "app/final_pipeline.hpp"
#include "capture/frame_readback.hpp"
#include "capture/png_writer.hpp"
#include "capture/show_capture.hpp"
#include "demo/frame/render_target.hpp"
#include "demo/frame/scene_passes.hpp"
#include "demo/frame/update_demo.hpp"
#include "demo/timeline/scene_switch.hpp"
#include "gpu/wait.hpp"
#include "one_sample_pass.hpp"
#include "shared/stopwatch.hpp"

namespace zeltra {
namespace {

using capture::ShowCapture;

// The capture's own objects and, on its device, what the bare frame draws into.
struct Rig {
    ShowCapture capture{60};
    capture::PngWriter png_writer;
    TextureBundle depth = create_depth_texture(capture.gpu().device.get());
    TextureBundle surface = create_render_target(capture.gpu().device.get(), capture::CAPTURE_SURFACE_FORMAT,
                                                 WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    gpu::RenderPipeline final_pipeline =
        create_final_pipeline_for(capture.gpu().device.get(), capture.demo(), capture::CAPTURE_SURFACE_FORMAT);
};

Rig& rig() {
    static Rig* const built = new Rig();
    return *built;
}

enum class Work { CaptureUpdated, CaptureWritten, Update, UpdateAndPasses };

// A file per frame the writer may hold at once.
std::filesystem::path png_path(std::uint64_t step) {
    return std::filesystem::temp_directory_path() /
           ("capture_bench_" + std::to_string(step % (capture::PngWriter::FRAMES_IN_FLIGHT + 1)) + ".png");
}

// One step of `work`, as the capture or as the bare frame would do it.
void run_step(Rig& r, Work work) {
    switch (work) {
        case Work::CaptureUpdated: (void)r.capture.step(false); return;
        case Work::CaptureWritten: {
            const std::filesystem::path png = png_path(r.capture.next_step());
            r.png_writer.write(png, std::move(*r.capture.step(true).frame));
            return;
        }
        case Work::Update:
        case Work::UpdateAndPasses: break;
    }
    const capture::CaptureGpu& gpu = r.capture.gpu();
    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    update_demo(r.capture.demo(), gpu.queue.get(), encoder.get());
    if (work == Work::UpdateAndPasses) {
        record_scene_passes(r.capture.demo(), r.surface.view.get(), r.depth.view.get(), r.final_pipeline.get(),
                            encoder.get());
    }
    const gpu::CommandBuffer commands(wgpuCommandEncoderFinish(encoder.get(), nullptr));
    const WGPUCommandBuffer submitted = commands.get();
    wgpuQueueSubmit(gpu.queue.get(), 1, &submitted);
    gpu::wait_for_submitted_work(gpu.instance.get(), gpu.queue.get());
}

void capture_step(benchmark::State& state, SceneKind kind, std::uint32_t param, Work work) {
    Rig& r = rig();
    // The music stays at the show's start, which no row's switch is due at but the first.
    r.capture.demo().scene_index = 1;
    r.capture.demo().next_start = start_after(SCENE_TIMELINE.size() - 1);
    r.capture.demo().scene_kind = kind;
    r.capture.demo().scene_param = param;
    // The kind's first step of each work pays for pipelines and bind groups first used by the
    // implementation; later runs of the same find them warm.
    static std::set<std::pair<SceneKind, Work>> warm;
    if (warm.insert({kind, work}).second) run_step(r, work);

    bench::SubmissionTime references = bench::one_sample_pass().median_time();
    bench::Elapsed steps;
    for (auto _ : state) {
        const bench::Stopwatch stopwatch;
        run_step(r, work);
        steps += stopwatch.elapsed();
    }
    r.png_writer.finish();
    references += bench::one_sample_pass().median_time();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ms"] = 1000.0 * steps.wall / iterations;
    state.counters["cpu_ms"] = 1000.0 * steps.thread_cpu / iterations;
    state.counters["x_one_sample_pass"] = 2.0 * steps.wall / iterations / references.wall;
}

// The iterations follow min_time, so a brief run (--benchmark_min_time=0) steps once each.
#define CAPTURE_KIND(name, kind, param)                                                                           \
    BENCHMARK_CAPTURE(capture_step, name##_updated, kind, param, Work::CaptureUpdated)                            \
        ->Unit(benchmark::kMillisecond);                                                                           \
    BENCHMARK_CAPTURE(capture_step, name##_update_only, kind, param, Work::Update)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(capture_step, name##_written, kind, param, Work::CaptureWritten)                           \
        ->Unit(benchmark::kMillisecond);                                                                           \
    BENCHMARK_CAPTURE(capture_step, name##_update_and_passes, kind, param, Work::UpdateAndPasses)                \
        ->Unit(benchmark::kMillisecond)

CAPTURE_KIND(slide, SceneKind::Slide, 5);
CAPTURE_KIND(blank, SceneKind::Blank, 0);
CAPTURE_KIND(discs, SceneKind::Cd, 8);
CAPTURE_KIND(bolts, SceneKind::Starwars, 11);
CAPTURE_KIND(ocean, SceneKind::Ocean, 14);
CAPTURE_KIND(smoke, SceneKind::Smoke, 4);

}  // namespace
}  // namespace zeltra
