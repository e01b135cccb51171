/*
 * Supplies starting values for render and compute pipeline descriptors, plus a blend helper. Each
 * default_* function fills every field, with enums at Undefined and pointers null. The larger
 * defaults are built from the smaller ones, so the render pipeline default already holds default
 * vertex, primitive and multisample states. A caller copies a default and sets only what differs.
 */
#pragma once
// Render and compute pipeline descriptors, from the ABI's defaults. Zero is no default here:
// a multisample mask of 0 or a colour write mask of 0 draws nothing without any error, and
// stencil masks default to all bits.
#include "gpu/string_view.hpp"
#include "gpu/webgpu.h"

namespace zeltra::gpu {

constexpr WGPUVertexState default_vertex_state() {
    return {.nextInChain = nullptr,
            .module = nullptr,
            .entryPoint = no_label,
            .constantCount = 0,
            .constants = nullptr,
            .bufferCount = 0,
            .buffers = nullptr};
}

// Every field is Undefined or 0, which leaves topology, front face and culling to the
// implementation's defaults. stripIndexFormat matters only for strip topologies.
constexpr WGPUPrimitiveState default_primitive_state() {
    return {.nextInChain = nullptr,
            .topology = WGPUPrimitiveTopology_Undefined,
            .stripIndexFormat = WGPUIndexFormat_Undefined,
            .frontFace = WGPUFrontFace_Undefined,
            .cullMode = WGPUCullMode_Undefined,
            .unclippedDepth = 0};
}

constexpr WGPUStencilFaceState default_stencil_face_state() {
    return {.compare = WGPUCompareFunction_Undefined,
            .failOp = WGPUStencilOperation_Undefined,
            .depthFailOp = WGPUStencilOperation_Undefined,
            .passOp = WGPUStencilOperation_Undefined};
}

// depthWriteEnabled is named as Undefined because a zero there would be WGPUOptionalBool_False.
// format stays Undefined, so a pipeline pointed at this state still needs a depth format.
constexpr WGPUDepthStencilState default_depth_stencil_state() {
    return {.nextInChain = nullptr,
            .format = WGPUTextureFormat_Undefined,
            .depthWriteEnabled = WGPUOptionalBool_Undefined,
            .depthCompare = WGPUCompareFunction_Undefined,
            .stencilFront = default_stencil_face_state(),
            .stencilBack = default_stencil_face_state(),
            .stencilReadMask = 0xFFFFFFFF,
            .stencilWriteMask = 0xFFFFFFFF,
            .depthBias = 0,
            .depthBiasSlopeScale = 0.0f,
            .depthBiasClamp = 0.0f};
}

// A count of 1 means no multisampling, and the all-ones mask keeps every sample.
constexpr WGPUMultisampleState default_multisample_state() {
    return {.nextInChain = nullptr, .count = 1, .mask = 0xFFFFFFFF, .alphaToCoverageEnabled = 0};
}

// A null blend pointer means the fragment output replaces the target. writeMask All is 0xF, the
// four channel bits.
constexpr WGPUColorTargetState default_color_target_state() {
    return {.nextInChain = nullptr,
            .format = WGPUTextureFormat_Undefined,
            .blend = nullptr,
            .writeMask = WGPUColorWriteMask_All};
}

constexpr WGPUFragmentState default_fragment_state() {
    return {.nextInChain = nullptr,
            .module = nullptr,
            .entryPoint = no_label,
            .constantCount = 0,
            .constants = nullptr,
            .targetCount = 0,
            .targets = nullptr};
}

// depthStencil and fragment stay null, so this default has no depth test and no fragment stage. A
// caller who points them at its own states must keep those states alive until the create call.
constexpr WGPURenderPipelineDescriptor default_render_pipeline_descriptor() {
    return {.nextInChain = nullptr,
            .label = no_label,
            .layout = nullptr,
            .vertex = default_vertex_state(),
            .primitive = default_primitive_state(),
            .depthStencil = nullptr,
            .multisample = default_multisample_state(),
            .fragment = nullptr};
}

constexpr WGPUComputeState default_compute_state() {
    return {.nextInChain = nullptr, .module = nullptr, .entryPoint = no_label, .constantCount = 0, .constants = nullptr};
}

constexpr WGPUComputePipelineDescriptor default_compute_pipeline_descriptor() {
    return {.nextInChain = nullptr, .label = no_label, .layout = nullptr, .compute = default_compute_state()};
}

// Colour or alpha: result = source x src_factor (operation) destination x dst_factor.
constexpr WGPUBlendComponent blend_component(WGPUBlendFactor src_factor, WGPUBlendFactor dst_factor,
                                             WGPUBlendOperation operation = WGPUBlendOperation_Add) {
    // Designated initialisers must follow the struct's order, operation first, although the
    // parameters list the factors first. For ALPHA_BLENDING with a source alpha of 0.25, colour =
    // 0.25·src + 0.75·dst. Alpha = 0.25 + 0.75·dst alpha, which gives 1.0 over an opaque target.
    return {.operation = operation, .srcFactor = src_factor, .dstFactor = dst_factor};
}

// Colour weighted by source alpha, alpha composited over the destination's.
inline constexpr WGPUBlendState ALPHA_BLENDING{
    .color = blend_component(WGPUBlendFactor_SrcAlpha, WGPUBlendFactor_OneMinusSrcAlpha),
    .alpha = blend_component(WGPUBlendFactor_One, WGPUBlendFactor_OneMinusSrcAlpha)};

}  // namespace zeltra::gpu
