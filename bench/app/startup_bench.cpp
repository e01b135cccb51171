// Start-up: from the process's launch to its first presented frame, and build_demo_state whole
// and by phase, each beside the time the 25 embedded pictures take to decode on one core in the
// same run ("x_decode_one_core"). Needs a display, a sound server and a Vulkan driver: run it
// through run_headless with lavapipe (see docs/performance.md).
//
// The launch is measured once per process, as the first benchmark: run the program several
// times for a median. The other benchmarks build on a fresh device each time, as the program
// does, so no object or compiled shader of an earlier run is found again.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.hpp"
#include "app/event_loop.hpp"
#include "app/task.hpp"
#include "app/window.hpp"
#include "audio/music_player.hpp"
#include "base/fatal.hpp"
#include "demo/frame/demo_state.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/frame/scene_pipelines.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/scenes/load_slide.hpp"
#include "demo/smoke/smoke_render.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "gpu/device_setup.hpp"
#include "gpu/srgb_format.hpp"
#include "resources/embedded_dir.hpp"
#include "shared/embedded_pictures.hpp"
#include "shared/process_clock.hpp"
#include "shared/stopwatch.hpp"
#include "support/gpu_context.hpp"
#include "texture/image_texture.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat SURFACE_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

const bench::Elapsed& decode_one_core() {
    static const bench::Elapsed elapsed = bench::time_to_decode_on_one_core(bench::embedded_pictures());
    return elapsed;
}

void set_decode_counters(benchmark::State& state, const bench::Elapsed& startup) {
    state.counters["decode_one_core_ms"] = 1000.0 * decode_one_core().wall;
    state.counters["x_decode_one_core"] = startup.wall / decode_one_core().wall;
    state.counters["cpu_x_decode_one_core"] = startup.thread_cpu / decode_one_core().thread_cpu;
}

// The show as the program starts it, kept for the rest of the process (a second window would
// need a fresh connection to the display, which the first one's end would reset) and ended at
// exit as the program ends it: the loop's end stops the music's output. Left running, its audio
// threads were still calling into Wine when the process ended, which now and then crashed Wine.
struct LaunchedShow {
    EventLoop loop;
    AppState app = block_on(init_app_state(create_window()));
};

// "cpu" here is the whole process's processor time, the GPU's worker threads included.
void launch_to_first_frame(benchmark::State& state) {
    for (auto _ : state) {
        const double before_loop = bench::seconds_since_launch();
        static LaunchedShow show;
        const double initialised = bench::seconds_since_launch();
        // A software driver's present waits for the frame's work, so its return is the frame on screen.
        render_frame(show.app);
        const bench::Elapsed presented{bench::seconds_since_launch(), bench::process_cpu_seconds()};
        state.SetIterationTime(presented.wall);
        state.counters["before_event_loop_ms"] = 1000.0 * before_loop;
        state.counters["init_app_state_ms"] = 1000.0 * (initialised - before_loop);
        state.counters["first_frame_ms"] = 1000.0 * (presented.wall - initialised);
        state.counters["process_cpu_ms"] = 1000.0 * presented.thread_cpu;
        set_decode_counters(state, presented);
    }
}
// First, so that nothing else has warmed the process up; a process launches once.
BENCHMARK(launch_to_first_frame)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

struct FreshDevice {
    gpu::Device device;
    gpu::Queue queue;
};

FreshDevice fresh_device() {
    const auto& context = test::gpu_context();
    auto requested = gpu::request_device(context.instance.get(), context.adapter.get());
    check(static_cast<bool>(requested.object), "no device for the benchmark: " + requested.failure);
    gpu::Queue queue(wgpuDeviceGetQueue(requested.object.get()));
    return {std::move(requested.object), std::move(queue)};
}

// The time of each phase, summed over the phase's pieces.
class PhaseTimes {
public:
    template <typename Work>
    auto time(const std::string& phase, Work work) {
        const bench::Stopwatch stopwatch;
        auto made = work();
        elapsed_[phase] += stopwatch.elapsed();
        return made;
    }
    const std::map<std::string, bench::Elapsed>& elapsed() const { return elapsed_; }

private:
    std::map<std::string, bench::Elapsed> elapsed_;
};

// The costly steps of build_demo_state in its order, each through the functions it calls; what
// lies between them (buffers, bind groups, targets, the model) is counted only in the whole.
PhaseTimes build_by_phase(WGPUDevice device, WGPUQueue queue) {
    PhaseTimes phases;
    const WGPUTextureFormat target_format = gpu::srgb_form(SURFACE_FORMAT);
    const gpu::BindGroupLayout texture_layout = create_texture_bind_group_layout(device);
    const gpu::BindGroupLayout uniform_layout = create_uniform_bind_group_layout(device);

    const SmokeSimulationBuild smoke = phases.time("smoke", [&] { return create_smoke_simulation(device); });
    const auto slides = phases.time("slides", [&] {
        std::vector<TextureBundle> textures;
        std::vector<gpu::BindGroup> groups;
        for (const EmbeddedEntry& entry : find_dir("slides")->entries) {
            if (auto slide = load_slide(device, queue, SURFACE_FORMAT, entry)) textures.push_back(std::move(*slide));
        }
        for (const auto& slide : textures) {
            groups.push_back(create_texture_bind_group(device, texture_layout.get(), slide));
        }
        return std::pair(std::move(textures), std::move(groups));
    });
    const auto modules = phases.time("pipelines", [&] {
        std::array<gpu::ShaderModule, SCENE_PIPELINE_SETTINGS.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = create_shader_module(device, SCENE_PIPELINE_SETTINGS[i].module_file);
        }
        return made;
    });
    const SmokeRenderObjects smoke_render = phases.time(
        "smoke", [&] { return create_smoke_render_objects(device, smoke.volumes.packed_smoke_texture.view.get()); });
    const auto pipelines = phases.time("pipelines", [&] {
        const std::array layouts{
            create_smoke_render_pipeline_layout(device, smoke_render.smoke_render_bind_group_layout.get(),
                                                uniform_layout.get(), smoke_render.zeltras_bind_group_layout.get()),
            create_cd_render_pipeline_layout(device, uniform_layout.get()),
            create_simple_pipeline_layout(device, texture_layout.get(), uniform_layout.get())};
        constexpr std::array layout_of{0, 1, 1, 2, 2, 2};
        std::array<gpu::RenderPipeline, SCENE_PIPELINE_SETTINGS.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = create_scene_pipeline(device, SCENE_PIPELINE_SETTINGS[i], layouts[layout_of[i]].get(),
                                            modules[i].get(), target_format);
        }
        return made;
    });
    const auto environment = phases.time("environment", [&] {
        TextureBundle texture = texture_from_image_bytes(device, queue, find_file("environment.jpg")->contents,
                                                         "Ocean texture", target_format, WGPUAddressMode_Repeat,
                                                         WGPUAddressMode_MirrorRepeat)
                                    .value_or_stop();
        return create_texture_bind_group(device, texture_layout.get(), texture);
    });
    const SmokeBeams beams =
        phases.time("smoke", [&] { return create_smoke_beams(device, smoke_render.zeltras_bind_group_layout.get()); });
    const SharedPlayer player = phases.time("music", [] { return create_music_player(); });
    return phases;
}

// The show's player, created as the program creates it, but not started: each run would leave
// an audio thread behind.
MusicStart unstarted_music() { return {create_music_player, [](SharedPlayer) {}}; }

// "cpu" here is the main thread's processor time.
void build_demo_state_by_phase(benchmark::State& state) {
    std::map<std::string, bench::Elapsed> phase_totals;
    bench::Elapsed whole;
    for (auto _ : state) {
        {
            const FreshDevice gpu = fresh_device();
            const PhaseTimes phases = build_by_phase(gpu.device.get(), gpu.queue.get());
            for (const auto& [phase, elapsed] : phases.elapsed()) phase_totals[phase] += elapsed;
        }
        const FreshDevice gpu = fresh_device();
        const bench::Stopwatch stopwatch;
        const DemoState demo = build_demo_state(gpu.device.get(), gpu.queue.get(), SURFACE_FORMAT, unstarted_music());
        const bench::Elapsed elapsed = stopwatch.elapsed();
        whole += elapsed;
        state.SetIterationTime(elapsed.wall);
    }
    const auto iterations = static_cast<double>(state.iterations());
    const auto per_iteration = [&](double seconds) { return 1000.0 * seconds / iterations; };
    bench::Elapsed phases_total;
    for (const auto& [phase, elapsed] : phase_totals) {
        state.counters[phase + "_ms"] = per_iteration(elapsed.wall);
        state.counters[phase + "_cpu_ms"] = per_iteration(elapsed.thread_cpu);
        phases_total += elapsed;
    }
    state.counters["rest_cpu_ms"] = per_iteration(whole.thread_cpu - phases_total.thread_cpu);
    state.counters["cpu_ms"] = per_iteration(whole.thread_cpu);
    set_decode_counters(state, {whole.wall / iterations, whole.thread_cpu / iterations});
}
BENCHMARK(build_demo_state_by_phase)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeltra
