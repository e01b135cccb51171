/*
 * Builds WebGPU bind group layout entries and bind group entries as constexpr values. Each helper
 * copies one all-unused default and sets the binding number, the stage visibility and the fields
 * of a single binding kind. The layout helpers cover uniform buffers, sampled textures, samplers
 * and storage textures. The entry helpers bind a whole buffer, a texture view or a sampler.
 * Because every helper starts from the same default, a field changed there reaches all of them.
 */
#pragma once
// Bind group layout entries and bind group entries, from the ABI's defaults. A binding kind
// left at zero reads as "not used", so each helper fills exactly one kind; a bind group
// entry's size defaults to the whole buffer, not to 0 (a validation error).
#include <cstdint>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

// Every kind is BindingNotUsed and every format and view dimension is Undefined, with zero
// visibility and binding array size, so the result declares no binding until a helper sets exactly
// one kind.
constexpr WGPUBindGroupLayoutEntry default_bind_group_layout_entry() {
    return {.nextInChain = nullptr,
            .binding = 0,
            .visibility = WGPUShaderStage_None,
            .bindingArraySize = 0,
            .buffer = {.nextInChain = nullptr,
                       .type = WGPUBufferBindingType_BindingNotUsed,
                       .hasDynamicOffset = 0,
                       .minBindingSize = 0},
            .sampler = {.nextInChain = nullptr, .type = WGPUSamplerBindingType_BindingNotUsed},
            .texture = {.nextInChain = nullptr,
                        .sampleType = WGPUTextureSampleType_BindingNotUsed,
                        .viewDimension = WGPUTextureViewDimension_Undefined,
                        .multisampled = 0},
            .storageTexture = {.nextInChain = nullptr,
                               .access = WGPUStorageTextureAccess_BindingNotUsed,
                               .format = WGPUTextureFormat_Undefined,
                               .viewDimension = WGPUTextureViewDimension_Undefined}};
}

// No dynamic offset, no minimum binding size.
constexpr WGPUBindGroupLayoutEntry uniform_buffer_layout_entry(std::uint32_t binding, WGPUShaderStage visibility) {
    // Starting from the default leaves the sampler, texture and storage texture kinds
    // BindingNotUsed, so this entry declares a buffer only.
    WGPUBindGroupLayoutEntry entry = default_bind_group_layout_entry();
    entry.binding = binding;
    entry.visibility = visibility;
    entry.buffer.type = WGPUBufferBindingType_Uniform;
    return entry;
}

// Not multisampled.
constexpr WGPUBindGroupLayoutEntry texture_layout_entry(std::uint32_t binding, WGPUShaderStage visibility,
                                                        WGPUTextureSampleType sample_type,
                                                        WGPUTextureViewDimension view_dimension) {
    WGPUBindGroupLayoutEntry entry = default_bind_group_layout_entry();
    entry.binding = binding;
    entry.visibility = visibility;
    // A sample_type of BindingNotUsed would leave this entry with no binding kind at all, since
    // the default sets none.
    entry.texture.sampleType = sample_type;
    entry.texture.viewDimension = view_dimension;
    return entry;
}

constexpr WGPUBindGroupLayoutEntry sampler_layout_entry(std::uint32_t binding, WGPUShaderStage visibility,
                                                        WGPUSamplerBindingType type) {
    WGPUBindGroupLayoutEntry entry = default_bind_group_layout_entry();
    entry.binding = binding;
    entry.visibility = visibility;
    // A type of BindingNotUsed would likewise leave the entry declaring nothing.
    entry.sampler.type = type;
    return entry;
}

constexpr WGPUBindGroupLayoutEntry storage_texture_layout_entry(std::uint32_t binding, WGPUShaderStage visibility,
                                                                WGPUStorageTextureAccess access,
                                                                WGPUTextureFormat format,
                                                                WGPUTextureViewDimension view_dimension) {
    WGPUBindGroupLayoutEntry entry = default_bind_group_layout_entry();
    entry.binding = binding;
    entry.visibility = visibility;
    // All three storage texture fields come from the caller; none of the Undefined defaults
    // survives here.
    entry.storageTexture.access = access;
    entry.storageTexture.format = format;
    entry.storageTexture.viewDimension = view_dimension;
    return entry;
}

// The three resource pointers start null, so each entry helper fills exactly one of them.
// WGPU_WHOLE_SIZE binds from the offset to the buffer's end.
constexpr WGPUBindGroupEntry default_bind_group_entry() {
    return {.nextInChain = nullptr,
            .binding = 0,
            .buffer = nullptr,
            .offset = 0,
            .size = WGPU_WHOLE_SIZE,
            .sampler = nullptr,
            .textureView = nullptr};
}

// The whole buffer from offset 0.
constexpr WGPUBindGroupEntry buffer_entry(std::uint32_t binding, WGPUBuffer buffer) {
    WGPUBindGroupEntry entry = default_bind_group_entry();
    entry.binding = binding;
    entry.buffer = buffer;
    return entry;
}

constexpr WGPUBindGroupEntry texture_view_entry(std::uint32_t binding, WGPUTextureView view) {
    WGPUBindGroupEntry entry = default_bind_group_entry();
    entry.binding = binding;
    // Buffer, offset and size keep their defaults, and only textureView is set.
    entry.textureView = view;
    return entry;
}

constexpr WGPUBindGroupEntry sampler_entry(std::uint32_t binding, WGPUSampler sampler) {
    WGPUBindGroupEntry entry = default_bind_group_entry();
    entry.binding = binding;
    // Only the sampler pointer is set; the size default is ignored when no buffer is bound.
    entry.sampler = sampler;
    return entry;
}

}  // namespace zeltra::gpu
