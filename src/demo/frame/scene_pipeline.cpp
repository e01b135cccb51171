/*
 * Assembles every render pipeline from one shared descriptor. A private create_pipeline fills in
 * the common parts, and the two public entry points differ only in whether a Depth32Float
 * depth-stencil state is attached. The descriptor stores pointers to the caller's blend state and
 * to local target and fragment structs. These only need to live until
 * wgpuDeviceCreateRenderPipeline returns, which happens inside the same call.
 */
#include "demo/frame/scene_pipeline.hpp"

#include <array>

#include "demo/geometry/instance_record_layout.hpp"
#include "gpu/string_view.hpp"
#include "resources/mesh_vertex.hpp"

namespace zeltra {
namespace {

// Stencil that passes everything and changes nothing.
constexpr WGPUStencilFaceState STENCIL_OFF{.compare = WGPUCompareFunction_Always,
                                           .failOp = WGPUStencilOperation_Keep,
                                           .depthFailOp = WGPUStencilOperation_Keep,
                                           .passOp = WGPUStencilOperation_Keep};

// depth_stencil may be null, which gives a pipeline with no depth attachment; when it is not null
// it only has to live through this call.
gpu::RenderPipeline create_pipeline(WGPUDevice device, std::string_view label, WGPUPipelineLayout layout,
                                    WGPUShaderModule module, const WGPUDepthStencilState* depth_stencil,
                                    const WGPUBlendState& blend, WGPUTextureFormat color_format) {
    // Every pipeline declares both slots, whatever its shader reads, so every draw binds both.
    static constexpr std::array vertex_buffers{MESH_VERTEX_LAYOUT, INSTANCE_RECORD_LAYOUT};

    // Starts from the library's default target and changes only the format and the blend, which is
    // kept as a pointer to the caller's state.
    WGPUColorTargetState color_target = gpu::default_color_target_state();
    color_target.format = color_format;
    color_target.blend = &blend;

    WGPUFragmentState fragment = gpu::default_fragment_state();
    fragment.module = module;
    fragment.entryPoint = gpu::label("fs_main");
    fragment.targetCount = 1;
    fragment.targets = &color_target;

    WGPURenderPipelineDescriptor descriptor = gpu::default_render_pipeline_descriptor();
    descriptor.label = gpu::label(label);
    descriptor.layout = layout;
    // One module serves both stages, so every module must export both vs_main and fs_main.
    descriptor.vertex.module = module;
    descriptor.vertex.entryPoint = gpu::label("vs_main");
    // bufferCount is 2 for every pipeline: slot 0 steps per vertex and slot 1 per instance, so
    // each draw must bind a buffer in both slots.
    descriptor.vertex.bufferCount = vertex_buffers.size();
    descriptor.vertex.buffers = vertex_buffers.data();
    descriptor.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    descriptor.primitive.frontFace = WGPUFrontFace_CCW;
    // With culling off, the CCW front face decides only which side counts as front-facing, not
    // what gets drawn.
    descriptor.primitive.cullMode = WGPUCullMode_None;
    descriptor.depthStencil = depth_stencil;
    descriptor.fragment = &fragment;
    return gpu::RenderPipeline(wgpuDeviceCreateRenderPipeline(device, &descriptor));
}

}  // namespace

gpu::RenderPipeline create_scene_pipeline(WGPUDevice device, std::string_view label, WGPUPipelineLayout layout,
                                          WGPUShaderModule module, DepthTest depth, const WGPUBlendState& blend,
                                          WGPUTextureFormat color_format) {
    WGPUDepthStencilState depth_stencil = gpu::default_depth_stencil_state();
    // The format is always Depth32Float, so the depth view attached by any scene pass must use
    // that format.
    depth_stencil.format = WGPUTextureFormat_Depth32Float;
    // Writing can be off while testing stays on; paired with Always, as in several settings rows,
    // the test rejects nothing.
    depth_stencil.depthWriteEnabled = depth.write ? WGPUOptionalBool_True : WGPUOptionalBool_False;
    depth_stencil.depthCompare = depth.compare;
    depth_stencil.stencilFront = STENCIL_OFF;
    depth_stencil.stencilBack = STENCIL_OFF;
    // Zero masks together with STENCIL_OFF on both faces leave stencil fully inert.
    depth_stencil.stencilReadMask = 0;
    depth_stencil.stencilWriteMask = 0;
    return create_pipeline(device, label, layout, module, &depth_stencil, blend, color_format);
}

gpu::RenderPipeline create_surface_pipeline(WGPUDevice device, std::string_view label, WGPUPipelineLayout layout,
                                            WGPUShaderModule module, const WGPUBlendState& blend,
                                            WGPUTextureFormat color_format) {
    // Passing nullptr means no depth attachment, so the surface pass can be recorded without any
    // depth view.
    return create_pipeline(device, label, layout, module, nullptr, blend, color_format);
}

}  // namespace zeltra
