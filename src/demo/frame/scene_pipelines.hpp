#pragma once
// The six scene pipelines as a table, and the three layouts they are built on. Every pipeline
// draws into the sRGB form of the surface format, the format of the off-screen targets.
#include <array>
#include <cstddef>
#include <string_view>

#include "demo/frame/scene_pipeline.hpp"
#include "gpu/handle.hpp"

namespace zeltra {

// Indices into SCENE_PIPELINE_SETTINGS, in the order of creation.
enum class ScenePipeline : std::size_t { SmokeRender, CdRender, StarwarsPass1, StarwarsPass2, Ocean, Simple };

struct ScenePipelineSettings {
    std::string_view label;
    std::string_view module_file;  // in shaders/, also the module's label
    DepthTest depth;
    WGPUBlendState blend;
};

inline constexpr std::array<ScenePipelineSettings, 6> SCENE_PIPELINE_SETTINGS{{
    {"Render pipeline smoke render", "shaderpass_smokerender.wgsl", {true, WGPUCompareFunction_Less},
     ALPHA_REPLACING_BLENDING},
    {"Render pipeline CD render", "shaderpass_cdrender.wgsl", {true, WGPUCompareFunction_Less}, gpu::ALPHA_BLENDING},
    {"Render pipeline star wars pass 1", "shaderpass_starwars1.wgsl", {false, WGPUCompareFunction_Always},
     gpu::ALPHA_BLENDING},
    {"Render pipeline star wars pass 2", "shaderpass_starwars2.wgsl", {false, WGPUCompareFunction_Always},
     gpu::ALPHA_BLENDING},
    {"Render pipeline ocean", "shaderpass_ocean.wgsl", {false, WGPUCompareFunction_Always}, REPLACE_BLENDING},
    // Writes depth although it tests nothing.
    {"Render pipeline simple", "shaderpass_simple.wgsl", {true, WGPUCompareFunction_Always}, gpu::ALPHA_BLENDING},
}};

constexpr const ScenePipelineSettings& settings_of(ScenePipeline pipeline) {
    return SCENE_PIPELINE_SETTINGS[static_cast<std::size_t>(pipeline)];
}

// The pipeline of `settings` with its module and layout.
gpu::RenderPipeline create_scene_pipeline(WGPUDevice device, const ScenePipelineSettings& settings, WGPUPipelineLayout layout,
                                          WGPUShaderModule module, WGPUTextureFormat color_format);

// "Render layout smoke render": packed smoke volume, uniforms, beams.
gpu::PipelineLayout create_smoke_render_pipeline_layout(WGPUDevice device, WGPUBindGroupLayout smoke_render_layout,
                                                        WGPUBindGroupLayout uniform_layout,
                                                        WGPUBindGroupLayout zeltras_layout);

// "Render layout CD render": camera and parameters in group 0 (discs, first bolt pass).
gpu::PipelineLayout create_cd_render_pipeline_layout(WGPUDevice device, WGPUBindGroupLayout uniform_layout);

// "Render layout simple": first picture, uniforms, second picture (bolt blur, ocean, composite).
gpu::PipelineLayout create_simple_pipeline_layout(WGPUDevice device, WGPUBindGroupLayout texture_layout,
                                                  WGPUBindGroupLayout uniform_layout);

}  // namespace zeltra
