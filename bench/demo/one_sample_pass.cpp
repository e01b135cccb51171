#include "one_sample_pass.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "demo/camera.hpp"
#include "demo/instance_scatter.hpp"
#include "demo/render_size.hpp"
#include "demo/scene_bindings.hpp"
#include "demo/scene_pass.hpp"
#include "demo/scene_pipeline.hpp"
#include "demo/scene_pipelines.hpp"
#include "demo/shader_params.hpp"
#include "gpu/object_creation.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"

namespace zeltra::bench {
namespace {

constexpr WGPUTextureFormat FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

std::string read_shader() {
    std::ifstream file(ZELTRA_SOURCE_DIR "/bench/demo/one_sample_pass.wgsl");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

OneSamplePass::OneSamplePass() {
    const WGPUDevice device = test::gpu_context().device.get();
    texture_layout_ = create_texture_bind_group_layout(device);
    uniform_layout_ = create_uniform_bind_group_layout(device);
    const gpu::PipelineLayout layout =
        create_simple_pipeline_layout(device, texture_layout_.get(), uniform_layout_.get());
    const gpu::ShaderModule module = gpu::create_wgsl_module(device, "one sample pass", read_shader());
    pipeline_ = create_scene_pipeline(device, "one sample pass", layout.get(), module.get(),
                                      {false, WGPUCompareFunction_Always}, REPLACE_BLENDING, FORMAT);
    picture_ = test::make_target(RENDER_WIDTH, RENDER_HEIGHT, FORMAT);
    target_ = test::make_target(RENDER_WIDTH, RENDER_HEIGHT, FORMAT);
    depth_ = test::make_depth(RENDER_WIDTH, RENDER_HEIGHT);
    camera_ = test::make_uniform("camera", CameraUniform{});
    params_ = test::make_uniform("params", ShaderParams{});
    picture_group_ = create_texture_bind_group(device, texture_layout_.get(), picture_);
    uniform_group_ = create_uniform_bind_group(device, "", uniform_layout_.get(), camera_.get(), params_.get());
    quad_ = create_fullscreen_quad(device);
    instances_ = test::make_instances(QUAD_INSTANCES);
    // The first draw also pays for compiling the shader.
    time_submission([this](WGPUCommandEncoder encoder) { record(encoder); });
}

void OneSamplePass::record(WGPUCommandEncoder encoder) const {
    auto pass = begin_offscreen_pass(encoder, "one sample pass", target_.view.get(), depth_.view.get());
    wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline_.get());
    set_instances(pass.get(), instances_.get());
    set_quad(pass.get(), quad_);
    set_group(pass.get(), 0, picture_group_.get());
    set_group(pass.get(), 1, uniform_group_.get());
    set_group(pass.get(), 2, picture_group_.get());
    draw_quad(pass.get(), 0, 1);
    end_pass(pass);
}

SubmissionTime OneSamplePass::median_time() const {
    std::array<SubmissionTime, 3> runs{};
    for (auto& run : runs) run = time_submission([this](WGPUCommandEncoder encoder) { record(encoder); });
    const auto median = [&](double SubmissionTime::*measure) {
        std::array<double, 3> values{runs[0].*measure, runs[1].*measure, runs[2].*measure};
        std::nth_element(values.begin(), values.begin() + 1, values.end());
        return values[1];
    };
    return {median(&SubmissionTime::wall), median(&SubmissionTime::process_cpu)};
}

SubmissionTime time_submission(const std::function<void(WGPUCommandEncoder)>& record) {
    const auto wall_start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    gpu::CommandEncoder encoder = test::make_encoder();
    record(encoder.get());
    test::submit_and_wait(test::gpu_context(), std::move(encoder));
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count(),
            static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC};
}

}  // namespace zeltra::bench
