// GPU time of the disc, bloom, ocean and composite passes at the render size, each recorded,
// submitted and waited for, beside a full-screen pass of one texture sample per pixel in the
// same run: the counter "x_one_sample" is a pass's time over that reference's. The bloom runs
// also as it was before its work was cut (BM_BloomPassBefore, bloom_before.wgsl). Runs on the
// Vulkan driver that VK_ICD_FILENAMES selects, lavapipe on machines without a GPU; needs no
// display.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/frame/scene_pipelines.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "demo/scenes/disc_scene.hpp"
#include "gpu/object_creation.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat SHOW_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

// A picture of the show's format with some structure in it, so that neighbouring samples differ.
TextureBundle make_pattern(std::uint32_t width, std::uint32_t height, WGPUAddressMode address_mode_u,
                           WGPUAddressMode address_mode_v) {
    std::vector<test::Rgba> texels;
    texels.reserve(std::size_t{width} * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            texels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y),
                              255});
        }
    }
    return test::make_picture(width, height, SHOW_FORMAT, texels, address_mode_u, address_mode_v);
}

// The bolts' picture as the bloom reads it, in the show's format: bars 120 x 12 texels in the
// two bolt colours on black, one to a cell of 200 x 64 texels, so 11 % of it is bolt, about the
// share of a frame of the show (10.7 % at 57 s).
std::vector<std::byte> bolt_bars(std::uint32_t width, std::uint32_t height) {
    constexpr std::array<std::byte, 4> red{std::byte{89}, std::byte{89}, std::byte{255}, std::byte{255}};  // B, G, R, A
    constexpr std::array<std::byte, 4> blue{std::byte{255}, std::byte{124}, std::byte{89}, std::byte{255}};
    constexpr std::array<std::byte, 4> black{std::byte{0}, std::byte{0}, std::byte{0}, std::byte{255}};
    std::vector<std::byte> texels;
    texels.reserve(std::size_t{width} * height * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const bool bar = x % 200 < 120 && y % 64 < 12;
            const auto& texel = !bar ? black : (x / 200 + y / 64) % 2 == 0 ? red : blue;
            texels.insert(texels.end(), texel.begin(), texel.end());
        }
    }
    return texels;
}

// The text of a shader kept beside this benchmark in bench/demo/.
std::string read_bench_shader(std::string_view file_name) {
    std::ifstream file(ZELTRA_SOURCE_DIR "/bench/demo/" + std::string(file_name));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The discs of a frame some way into the scene, as the show steps them.
std::vector<SceneInstanceRecord> disc_records() {
    InstanceScatter scatter = scatter_instances();
    step_discs(scatter.cd_instances, scatter.rng, 1.0f / 60.0f, 40.0f);
    return to_instance_records(scatter.cd_instances);
}

CameraUniform show_camera() {
    CameraUniform camera;
    update_view_proj(camera, INITIAL_CAMERA_SETUP);
    return camera;
}

// The bloom's pipeline with its shader as it was before its weights became constants, its samples
// took level 0 and the pixels inside a bolt were spared the blur.
ScenePipelineSettings bloom_before_settings() {
    ScenePipelineSettings settings = settings_of(ScenePipeline::StarwarsPass2);
    settings.module_file = "bloom_before.wgsl";
    return settings;
}

// Everything the passes draw with, built once for the whole run.
struct Rig {
    WGPUDevice device = test::gpu_context().device.get();
    test::SceneLayouts layouts = test::make_scene_layouts();
    QuadBuffers quad = create_fullscreen_quad(device);
    gpu::Buffer quad_instances = test::make_instances(QUAD_INSTANCES);
    gpu::Buffer disc_instances = test::make_instances(disc_records());
    TextureBundle target = test::make_target(RENDER_WIDTH, RENDER_HEIGHT, SHOW_FORMAT);
    TextureBundle depth = test::make_depth(RENDER_WIDTH, RENDER_HEIGHT);

    TextureBundle first_slide = make_pattern(RENDER_WIDTH, RENDER_HEIGHT, WGPUAddressMode_ClampToEdge,
                                             WGPUAddressMode_ClampToEdge);
    TextureBundle second_slide = make_pattern(RENDER_WIDTH, RENDER_HEIGHT, WGPUAddressMode_ClampToEdge,
                                              WGPUAddressMode_ClampToEdge);
    TextureBundle environment = make_pattern(4096, 2048, WGPUAddressMode_Repeat, WGPUAddressMode_MirrorRepeat);
    gpu::BindGroup first_slide_group = create_texture_bind_group(device, layouts.texture.get(), first_slide);
    gpu::BindGroup second_slide_group = create_texture_bind_group(device, layouts.texture.get(), second_slide);
    gpu::BindGroup environment_group = create_texture_bind_group(device, layouts.texture.get(), environment);
    // A picture drawn by an earlier pass, with the targets' sampler: the bolts' picture that the
    // bloom reads, the effect picture that the composite copies. That sampler's Linear mipmap
    // filter made SwiftShader filter each sample twice, one level or not.
    TextureBundle drawn_picture = [] {
        TextureBundle picture = test::make_target(RENDER_WIDTH, RENDER_HEIGHT, SHOW_FORMAT);
        test::fill_texture(picture.texture.get(), bolt_bars(RENDER_WIDTH, RENDER_HEIGHT));
        return picture;
    }();
    gpu::BindGroup drawn_picture_group = create_texture_bind_group(device, layouts.texture.get(), drawn_picture);

    // Half-way through a transition, some way into the show.
    gpu::BindGroup final_params = test::make_uniform_group(layouts, CameraUniform{},
                                                           ShaderParams{.time = 40.0f, .transition = 0.5f});
    gpu::BindGroup disc_camera = test::make_uniform_group(layouts, show_camera(), ShaderParams{.time = 40.0f});

    gpu::RenderPipeline reference = bench_pipeline(
        {"one sample pass", "one_sample_pass.wgsl", {false, WGPUCompareFunction_Always}, REPLACE_BLENDING});
    gpu::RenderPipeline bloom_before = bench_pipeline(bloom_before_settings());
    gpu::RenderPipeline discs = test::make_scene_pipeline(layouts, ScenePipeline::CdRender, SHOW_FORMAT);
    gpu::RenderPipeline bloom = test::make_scene_pipeline(layouts, ScenePipeline::StarwarsPass2, SHOW_FORMAT);
    gpu::RenderPipeline ocean = test::make_scene_pipeline(layouts, ScenePipeline::Ocean, SHOW_FORMAT);
    gpu::RenderPipeline composite = test::make_scene_pipeline(layouts, ScenePipeline::Simple, SHOW_FORMAT);

    // A full-screen pass's pipeline on "Render layout simple", its module read from bench/demo/.
    gpu::RenderPipeline bench_pipeline(const ScenePipelineSettings& settings) const {
        const gpu::PipelineLayout layout =
            create_simple_pipeline_layout(device, layouts.texture.get(), layouts.uniform.get());
        const gpu::ShaderModule module =
            gpu::create_wgsl_module(device, settings.label, read_bench_shader(settings.module_file));
        return create_scene_pipeline(device, settings, layout.get(), module.get(), SHOW_FORMAT);
    }

    // What a full-screen pass binds: `picture` in groups 0 and 2, the final pass's parameters.
    std::array<WGPUBindGroup, 3> fullscreen_groups(const gpu::BindGroup& picture) const {
        return {picture.get(), final_params.get(), picture.get()};
    }
};

Rig& rig() {
    static Rig built;
    return built;
}

// Records, submits and waits for a pass of `draws` over the render-size target; its seconds.
double run_pass(std::span<const test::QuadDraw> draws) {
    Rig& r = rig();
    const auto start = std::chrono::steady_clock::now();
    gpu::CommandEncoder encoder = test::make_encoder();
    test::record_quad_pass(encoder.get(), r.target.view.get(), r.depth.view.get(), draws);
    test::submit_and_wait(test::gpu_context(), std::move(encoder));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The reference: one sample of a slide per pixel.
double run_reference_pass() {
    Rig& r = rig();
    const auto groups = r.fullscreen_groups(r.first_slide_group);
    const std::array draws{test::QuadDraw{r.reference.get(), r.quad, r.quad_instances.get(), groups, 0, 1}};
    return run_pass(draws);
}

// The reference's mean time over runs beside a pass of `seconds`: at least three runs, and at
// least a tenth of that time, so that one slow run weighs little.
double reference_seconds_beside(double seconds) {
    double total = 0.0;
    int runs = 0;
    while (runs < 3 || total < seconds / 10) {
        total += run_reference_pass();
        ++runs;
    }
    return total / runs;
}

// Times the pass of `draws`. Beside every run, outside the timing, the reference pass runs too;
// "x_one_sample" is the ratio of the two, so a load that comes and goes during the run weighs
// on both alike. The first runs, untimed, compile the shaders.
void time_pass(benchmark::State& state, std::span<const test::QuadDraw> draws) {
    run_reference_pass();
    run_pass(draws);
    double pass_seconds = 0.0;
    double reference_seconds = 0.0;
    for (auto _ : state) {
        const double seconds = run_pass(draws);
        pass_seconds += seconds;
        state.PauseTiming();
        reference_seconds += reference_seconds_beside(seconds);
        state.ResumeTiming();
    }
    state.counters["x_one_sample"] = pass_seconds / reference_seconds;
}

void BM_OneSamplePass(benchmark::State& state) {
    run_reference_pass();
    for (auto _ : state) run_reference_pass();
}

// 301 discs from the show's camera.
void BM_DiscPass(benchmark::State& state) {
    Rig& r = rig();
    const std::array groups{r.disc_camera.get()};
    const std::array draws{
        test::QuadDraw{r.discs.get(), r.quad, r.disc_instances.get(), groups, 0, CD_INSTANCE_COUNT}};
    time_pass(state, draws);
}

void time_bloom(benchmark::State& state, const gpu::RenderPipeline& bloom) {
    Rig& r = rig();
    const auto groups = r.fullscreen_groups(r.drawn_picture_group);
    const std::array draws{test::QuadDraw{bloom.get(), r.quad, r.quad_instances.get(), groups, 0, 1}};
    time_pass(state, draws);
}

void BM_BloomPass(benchmark::State& state) { time_bloom(state, rig().bloom); }

void BM_BloomPassBefore(benchmark::State& state) { time_bloom(state, rig().bloom_before); }

void BM_OceanPass(benchmark::State& state) {
    Rig& r = rig();
    const auto groups = r.fullscreen_groups(r.environment_group);
    const std::array draws{test::QuadDraw{r.ocean.get(), r.quad, r.quad_instances.get(), groups, 0, 1}};
    time_pass(state, draws);
}

// As the show records it: two slides over the whole target, then the effect picture's left copy.
void BM_CompositePass(benchmark::State& state) {
    Rig& r = rig();
    const std::array slides{r.first_slide_group.get(), r.final_params.get(), r.second_slide_group.get()};
    const auto effect = r.fullscreen_groups(r.drawn_picture_group);
    const std::array draws{test::QuadDraw{r.composite.get(), r.quad, r.quad_instances.get(), slides, 0, 1},
                           test::QuadDraw{r.composite.get(), r.quad, r.quad_instances.get(), effect, 1, 2}};
    time_pass(state, draws);
}

BENCHMARK(BM_OneSamplePass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiscPass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BloomPass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BloomPassBefore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OceanPass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompositePass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zeltra
