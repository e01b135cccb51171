/*
 * Builds the reference pass and the timing helpers that the GPU benchmarks share. The constructor
 * makes every GPU object of the pass once and submits one pass whose time is thrown away; record
 * draws one full-screen quad into the off-screen target, and median_time submits three such passes
 * and takes the median of each measure. time_submission measures steady_clock wall time and
 * std::clock process time around a submit-and-wait, and its recording overload fills a fresh
 * encoder before either clock starts. one_sample_pass holds the single instance, made on the first
 * call.
 */
#include "one_sample_pass.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/frame/scene_pipeline.hpp"
#include "demo/frame/scene_pipelines.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "gpu/object_creation.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra::bench {
namespace {

constexpr WGPUTextureFormat FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

gpu::RenderPipeline create_pipeline(const test::SceneLayouts& layouts) {
    const WGPUDevice device = test::gpu_context().device.get();
    const gpu::PipelineLayout layout =
        create_simple_pipeline_layout(device, layouts.texture.get(), layouts.uniform.get());
    const gpu::ShaderModule module =
        gpu::create_wgsl_module(device, "one sample pass", bench_shader_source("one_sample_pass.wgsl"));
    return create_scene_pipeline(device, "one sample pass", layout.get(), module.get(),
                                 {false, WGPUCompareFunction_Always}, REPLACE_BLENDING, FORMAT);
}

}  // namespace

// A picture as the slides are made: nearest between mipmap levels, which a software rasteriser
// samples once where the targets' linear mipmap filter samples twice.
OneSamplePass::OneSamplePass()
    : layouts_(test::make_scene_layouts()),
      pipeline_(create_pipeline(layouts_)),
      picture_(
          test::make_picture(RENDER_WIDTH, RENDER_HEIGHT, FORMAT,
                             std::vector<test::Rgba>(std::size_t{RENDER_WIDTH} * RENDER_HEIGHT, {90, 60, 30, 255}))),
      target_(test::make_target(RENDER_WIDTH, RENDER_HEIGHT, FORMAT)),
      depth_(test::make_depth(RENDER_WIDTH, RENDER_HEIGHT)),
      picture_group_(create_texture_bind_group(test::gpu_context().device.get(), layouts_.texture.get(), picture_)),
      uniform_group_(test::make_uniform_group(layouts_, CameraUniform{}, ShaderParams{})),
      quad_(create_fullscreen_quad(test::gpu_context().device.get())),
      instances_(test::make_instances(QUAD_INSTANCES)) {
    // The first draw also pays for compiling the shader.
    time_submission([this](WGPUCommandEncoder encoder) { record(encoder); });
}

void OneSamplePass::record(WGPUCommandEncoder encoder) const {
    // Groups 0 and 2 both bind the flat picture and group 1 the default camera and parameters, the
    // same shape as the scene passes' full-screen groups.
    const std::array groups{picture_group_.get(), uniform_group_.get(), picture_group_.get()};
    const std::array draws{test::QuadDraw{pipeline_.get(), quad_, instances_.get(), groups, 0, 1}};
    test::record_quad_pass(encoder, target_.view.get(), depth_.view.get(), draws);
}

SubmissionTime OneSamplePass::median_time() const {
    std::array<SubmissionTime, 3> runs{};
    for (auto& run : runs) run = time_submission([this](WGPUCommandEncoder encoder) { record(encoder); });
    // Each measure's median is taken on its own, so the wall and processor medians may come from
    // different runs; nth_element at index 1 leaves the middle value there, e.g. walls of 4, 9 and
    // 5 ms give 5 ms.
    const auto median = [&](double SubmissionTime::*measure) {
        std::array<double, 3> values{runs[0].*measure, runs[1].*measure, runs[2].*measure};
        std::nth_element(values.begin(), values.begin() + 1, values.end());
        return values[1];
    };
    return {median(&SubmissionTime::wall), median(&SubmissionTime::process_cpu)};
}

std::string bench_shader_source(std::string_view file_name) {
    // The directory is a string literal joined at compile time, so the path does not depend on the
    // working directory.
    const std::string path = ZELTRA_SOURCE_DIR "/bench/demo/" + std::string(file_name);
    std::ifstream file(path);
    check(file.good(), "cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

SubmissionTime time_submission(gpu::CommandEncoder encoder) {
    const auto wall_start = std::chrono::steady_clock::now();
    // std::clock counts the processor time of the whole process, the driver's threads included;
    // dividing by CLOCKS_PER_SEC gives seconds.
    const std::clock_t cpu_start = std::clock();
    test::submit_and_wait(test::gpu_context(), std::move(encoder));
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count(),
            static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC};
}

SubmissionTime time_submission(const std::function<void(WGPUCommandEncoder)>& record) {
    gpu::CommandEncoder encoder = test::make_encoder();
    // Recording runs before the clocks start, so only the submission and the wait are timed.
    record(encoder.get());
    return time_submission(std::move(encoder));
}

const OneSamplePass& one_sample_pass() {
    // A function-local static, built on the first call and kept until the process ends.
    static const OneSamplePass built;
    return built;
}

}  // namespace zeltra::bench
