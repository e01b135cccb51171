#pragma once
// Descriptors of command encoders and passes, from the ABI's defaults. Zero is no default here:
// depthSlice must stay WGPU_DEPTH_SLICE_UNDEFINED on 2D attachments, and a depth clear value
// of 0 would reject every fragment.
#include <span>
#include <string_view>

#include "gpu/string_view.hpp"
#include "gpu/webgpu.h"

namespace zeltra::gpu {

constexpr WGPUCommandEncoderDescriptor default_command_encoder_descriptor() {
    return {.nextInChain = nullptr, .label = no_label};
}

constexpr WGPURenderPassColorAttachment default_color_attachment() {
    return {.nextInChain = nullptr,
            .view = nullptr,
            .depthSlice = WGPU_DEPTH_SLICE_UNDEFINED,
            .resolveTarget = nullptr,
            .loadOp = WGPULoadOp_Undefined,
            .storeOp = WGPUStoreOp_Undefined,
            .clearValue = {.r = 0.0, .g = 0.0, .b = 0.0, .a = 0.0}};
}

constexpr WGPURenderPassDepthStencilAttachment default_depth_stencil_attachment() {
    return {.nextInChain = nullptr,
            .view = nullptr,
            .depthLoadOp = WGPULoadOp_Undefined,
            .depthStoreOp = WGPUStoreOp_Undefined,
            .depthClearValue = WGPU_DEPTH_CLEAR_VALUE_UNDEFINED,
            .depthReadOnly = 0,
            .stencilLoadOp = WGPULoadOp_Undefined,
            .stencilStoreOp = WGPUStoreOp_Undefined,
            .stencilClearValue = 0,
            .stencilReadOnly = 0};
}

constexpr WGPURenderPassDescriptor default_render_pass_descriptor() {
    return {.nextInChain = nullptr,
            .label = no_label,
            .colorAttachmentCount = 0,
            .colorAttachments = nullptr,
            .depthStencilAttachment = nullptr,
            .occlusionQuerySet = nullptr,
            .timestampWrites = nullptr};
}

constexpr WGPUComputePassDescriptor default_compute_pass_descriptor() {
    return {.nextInChain = nullptr, .label = no_label, .timestampWrites = nullptr};
}

constexpr WGPUCommandEncoderDescriptor command_encoder_descriptor(std::string_view label_text) {
    WGPUCommandEncoderDescriptor descriptor = default_command_encoder_descriptor();
    descriptor.label = label(label_text);
    return descriptor;
}

// Loads or clears the view, then stores what the pass draws.
constexpr WGPURenderPassColorAttachment stored_color_attachment(WGPUTextureView view, WGPULoadOp load_op,
                                                                WGPUColor clear_value) {
    WGPURenderPassColorAttachment attachment = default_color_attachment();
    attachment.view = view;
    attachment.loadOp = load_op;
    attachment.storeOp = WGPUStoreOp_Store;
    attachment.clearValue = clear_value;
    return attachment;
}

constexpr WGPURenderPassColorAttachment clear_color_attachment(WGPUTextureView view, WGPUColor clear_value) {
    return stored_color_attachment(view, WGPULoadOp_Clear, clear_value);
}

// Keeps the view's contents and draws over them.
constexpr WGPURenderPassColorAttachment load_color_attachment(WGPUTextureView view) {
    return stored_color_attachment(view, WGPULoadOp_Load, default_color_attachment().clearValue);
}

// Depth only: stencil operations stay undefined, as a format without stencil requires.
constexpr WGPURenderPassDepthStencilAttachment clear_depth_attachment(WGPUTextureView view, float clear_depth) {
    WGPURenderPassDepthStencilAttachment attachment = default_depth_stencil_attachment();
    attachment.view = view;
    attachment.depthLoadOp = WGPULoadOp_Clear;
    attachment.depthStoreOp = WGPUStoreOp_Store;
    attachment.depthClearValue = clear_depth;
    return attachment;
}

// The attachments are borrowed; keep them alive until the pass begins.
constexpr WGPURenderPassDescriptor render_pass_descriptor(
    std::string_view label_text, std::span<const WGPURenderPassColorAttachment> color_attachments,
    const WGPURenderPassDepthStencilAttachment* depth_attachment = nullptr) {
    WGPURenderPassDescriptor descriptor = default_render_pass_descriptor();
    descriptor.label = label(label_text);
    descriptor.colorAttachmentCount = color_attachments.size();
    descriptor.colorAttachments = color_attachments.data();
    descriptor.depthStencilAttachment = depth_attachment;
    return descriptor;
}

}  // namespace zeltra::gpu
