#pragma once
// The family of render pipelines every off-screen scene pass draws with: one shared
// descriptor, differing only in label, layout, module, depth test and blending.
#include <string_view>

#include "gpu/handle.hpp"
#include "gpu/pipeline_descriptors.hpp"

namespace zeltra {

struct DepthTest {
    bool write;
    WGPUCompareFunction compare;
};

// Colour weighted by source alpha, the source alpha replacing the destination's (smoke).
inline constexpr WGPUBlendState ALPHA_REPLACING_BLENDING{
    .color = gpu::blend_component(WGPUBlendFactor_SrcAlpha, WGPUBlendFactor_OneMinusSrcAlpha),
    .alpha = gpu::blend_component(WGPUBlendFactor_One, WGPUBlendFactor_Zero)};

// Colour and alpha replaced outright (ocean).
inline constexpr WGPUBlendState REPLACE_BLENDING{
    .color = gpu::blend_component(WGPUBlendFactor_One, WGPUBlendFactor_Zero),
    .alpha = gpu::blend_component(WGPUBlendFactor_One, WGPUBlendFactor_Zero)};

// Entry points vs_main and fs_main; vertex slots 0 (MeshVertex) and 1 (instance records);
// triangle lists, no culling; a Depth32Float depth test with stencil off; one colour target
// of `color_format` with all channels written.
gpu::RenderPipeline create_scene_pipeline(WGPUDevice device, std::string_view label, WGPUPipelineLayout layout,
                                          WGPUShaderModule module, DepthTest depth, const WGPUBlendState& blend,
                                          WGPUTextureFormat color_format);

// The same family without depth, for the pass that draws onto the window's surface.
gpu::RenderPipeline create_surface_pipeline(WGPUDevice device, std::string_view label, WGPUPipelineLayout layout,
                                            WGPUShaderModule module, const WGPUBlendState& blend,
                                            WGPUTextureFormat color_format);

}  // namespace zeltra
