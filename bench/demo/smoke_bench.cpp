// The heaviest frame of the show on the GPU, at the render size: the smoke's compute pass with
// six and with eight dispatches over the 100^3 grid, and the ray march. Each reports its time
// as a multiple of a full-screen pass of one texture sample per pixel, measured in the same
// run; beside the march, the march the show had before ("_before"), which took all 250 samples
// of every ray with all four beams. Run with VK_ICD_FILENAMES pointing at a Vulkan driver.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include <glm/packing.hpp>

#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_pipelines.hpp"
#include "demo/frame/shader_params.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/geometry/camera.hpp"
#include "demo/geometry/fullscreen_quad.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "demo/smoke/smoke_render.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "gpu/object_creation.hpp"
#include "one_sample_pass.hpp"
#include "support/gpu_context.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;
constexpr std::uint32_t ALL_BEAMS = 4;
constexpr double FRAME_TIME = 1.0 / 30.0;
constexpr TrackerPosition PLAIN_ROW{19, 5};
constexpr TrackerPosition SHAPE_ROW{20, 2};

TextureBundle create_full_volume() {
    TextureBundle volume =
        test::make_volume({SMOKE_GRID_SIZE, SMOKE_GRID_SIZE, SMOKE_GRID_SIZE}, WGPUTextureFormat_RGBA32Uint);
    const glm::uint one_and_one = glm::packHalf2x16({1.0f, 1.0f});
    const std::vector<glm::uvec4> texels(std::size_t{SMOKE_GRID_SIZE} * SMOKE_GRID_SIZE * SMOKE_GRID_SIZE,
                                         glm::uvec4(one_and_one));
    test::fill_texture(volume.texture.get(), std::as_bytes(std::span(texels)));
    return volume;
}

enum class Shader : std::uint8_t { Show, Before };

gpu::RenderPipeline create_smoke_render_pipeline(const SmokeRenderObjects& render, const test::SceneLayouts& layouts,
                                                 Shader shader) {
    const WGPUDevice device = test::gpu_context().device.get();
    const gpu::PipelineLayout layout =
        create_smoke_render_pipeline_layout(device, render.smoke_render_bind_group_layout.get(), layouts.uniform.get(),
                                            render.zeltras_bind_group_layout.get());
    const ScenePipelineSettings& settings = settings_of(ScenePipeline::SmokeRender);
    const gpu::ShaderModule module =
        shader == Shader::Show ? create_shader_module(device, settings.module_file)
                               : gpu::create_wgsl_module(device, "smoke march before",
                                                         bench::bench_shader_source("smoke_march_unclipped.wgsl"));
    return create_scene_pipeline(device, settings, layout.get(), module.get(), FORMAT);
}

// The smoke scene's objects as the show builds them, after a third of a second of smoke.
struct SmokeScene {
    SmokeScene();
    void update(WGPUCommandEncoder encoder, TrackerPosition position);
    void record_render_pass(WGPUCommandEncoder encoder, WGPUBindGroup volume, Shader shader) const;

    WGPUDevice device = test::gpu_context().device.get();
    SmokeSimulationBuild build = create_smoke_simulation(device);
    SmokeRenderObjects render = create_smoke_render_objects(device, build.volumes.packed_smoke_texture.view.get());
    SmokeBeams beams = create_smoke_beams(device, render.zeltras_bind_group_layout.get());
    test::SceneLayouts layouts = test::make_scene_layouts();
    gpu::RenderPipeline pipeline = create_smoke_render_pipeline(render, layouts, Shader::Show);
    gpu::RenderPipeline pipeline_before = create_smoke_render_pipeline(render, layouts, Shader::Before);
    // As "No Camera Buffer" and "Background params buffer" hold them: the identity, the demo time.
    gpu::BindGroup background = test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{.time = 140.0f});
    QuadBuffers quad = create_fullscreen_quad(device);
    gpu::Buffer instances = test::make_instances(QUAD_INSTANCES);
    TextureBundle target = test::make_target(RENDER_WIDTH, RENDER_HEIGHT, FORMAT);
    TextureBundle depth = test::make_depth(RENDER_WIDTH, RENDER_HEIGHT);
    // The costliest picture: smoke in every cell, so no sample of a ray through the grid is empty.
    TextureBundle full_volume = create_full_volume();
    SmokeRenderObjects full_volume_render = create_smoke_render_objects(device, full_volume.view.get());
    double demo_time = 140.0;
};

SmokeScene::SmokeScene() {
    // A few frames of smoke; the first runs of each shader also pay for its compilation.
    for (int frame = 0; frame < 10; ++frame) {
        const TrackerPosition position = frame < 3 ? SHAPE_ROW : PLAIN_ROW;
        bench::time_submission([&](WGPUCommandEncoder encoder) { update(encoder, position); });
    }
    for (const Shader shader : {Shader::Show, Shader::Before}) {
        bench::time_submission([&](WGPUCommandEncoder encoder) {
            record_render_pass(encoder, render.smoke_render_bind_group.get(), shader);
        });
    }
}

void SmokeScene::update(WGPUCommandEncoder encoder, TrackerPosition position) {
    demo_time += FRAME_TIME;
    update_smoke(build.simulation, beams, ALL_BEAMS, test::gpu_context().queue.get(), encoder, demo_time, FRAME_TIME,
                 position);
}

void SmokeScene::record_render_pass(WGPUCommandEncoder encoder, WGPUBindGroup volume, Shader shader) const {
    const std::array groups{volume, background.get(), beams.zeltras_bind_group.get()};
    const WGPURenderPipeline drawn = shader == Shader::Show ? pipeline.get() : pipeline_before.get();
    const std::array draws{test::QuadDraw{drawn, quad, instances.get(), groups, 0, 1}};
    test::record_quad_pass(encoder, target.view.get(), depth.view.get(), draws);
}

SmokeScene& scene() {
    static SmokeScene built;
    return built;
}

// Times each iteration's submission by hand: the GPU's work ends in the wait. Beside each
// iteration, untimed, the reference pass runs too, so a load on the machine that comes and
// goes weighs on both sides of the ratios alike.
void run_timed(benchmark::State& state, const std::function<void(WGPUCommandEncoder)>& record) {
    const bench::OneSamplePass& reference = bench::one_sample_pass();
    bench::SubmissionTime total{0.0, 0.0};
    bench::SubmissionTime reference_total{0.0, 0.0};
    for (auto _ : state) {
        const bench::SubmissionTime time = bench::time_submission(record);
        state.SetIterationTime(time.wall);
        total += time;
        reference_total += reference.median_time();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["x_one_sample_pass"] = total.wall / reference_total.wall;
    state.counters["process_cpu_ms"] = 1000.0 * total.process_cpu / iterations;
    state.counters["cpu_x_one_sample_pass"] = total.process_cpu / reference_total.process_cpu;
}

void one_sample_pass_at_render_size(benchmark::State& state) {
    run_timed(state, [](WGPUCommandEncoder encoder) { bench::one_sample_pass().record(encoder); });
}
BENCHMARK(one_sample_pass_at_render_size)->Unit(benchmark::kMillisecond)->UseManualTime();

void smoke_compute_pass(benchmark::State& state, TrackerPosition position) {
    SmokeScene& smoke = scene();
    run_timed(state, [&](WGPUCommandEncoder encoder) { smoke.update(encoder, position); });
    state.counters["dispatches"] = static_cast<double>(smoke_chain(position).size());
}
BENCHMARK_CAPTURE(smoke_compute_pass, six_dispatches, PLAIN_ROW)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(smoke_compute_pass, eight_dispatches, SHAPE_ROW)->Unit(benchmark::kMillisecond)->UseManualTime();

void smoke_render_pass(benchmark::State& state, bool full_volume, Shader shader) {
    const SmokeScene& smoke = scene();
    const WGPUBindGroup volume = full_volume ? smoke.full_volume_render.smoke_render_bind_group.get()
                                             : smoke.render.smoke_render_bind_group.get();
    run_timed(state, [&](WGPUCommandEncoder encoder) { smoke.record_render_pass(encoder, volume, shader); });
}
BENCHMARK_CAPTURE(smoke_render_pass, simulated_smoke, false, Shader::Show)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(smoke_render_pass, simulated_smoke_before, false, Shader::Before)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(smoke_render_pass, full_volume, true, Shader::Show)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(smoke_render_pass, full_volume_before, true, Shader::Before)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace zeltra
