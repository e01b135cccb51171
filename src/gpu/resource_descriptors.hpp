#pragma once
// Descriptors of buffers, textures, views and samplers. Each default_* function holds the ABI's
// default values (zero is not always one: mipLevelCount, sampleCount, arrayLayerCount,
// lodMaxClamp, maxAnisotropy); the helpers below start from them and set what a call needs.
#include <cstdint>
#include <string_view>

#include "gpu/string_view.hpp"
#include "gpu/webgpu.h"

namespace zeltra::gpu {

constexpr WGPUExtent3D default_extent_3d() {
    return {.width = 0, .height = 1, .depthOrArrayLayers = 1};
}

constexpr WGPUBufferDescriptor default_buffer_descriptor() {
    return {.nextInChain = nullptr,
            .label = no_label,
            .usage = WGPUBufferUsage_None,
            .size = 0,
            .mappedAtCreation = 0};
}

constexpr WGPUTextureDescriptor default_texture_descriptor() {
    return {.nextInChain = nullptr,
            .label = no_label,
            .usage = WGPUTextureUsage_None,
            .dimension = WGPUTextureDimension_Undefined,
            .size = default_extent_3d(),
            .format = WGPUTextureFormat_Undefined,
            .mipLevelCount = 1,
            .sampleCount = 1,
            .viewFormatCount = 0,
            .viewFormats = nullptr};
}

constexpr WGPUTextureViewDescriptor default_texture_view_descriptor() {
    return {.nextInChain = nullptr,
            .label = no_label,
            .format = WGPUTextureFormat_Undefined,
            .dimension = WGPUTextureViewDimension_Undefined,
            .baseMipLevel = 0,
            .mipLevelCount = WGPU_MIP_LEVEL_COUNT_UNDEFINED,
            .baseArrayLayer = 0,
            .arrayLayerCount = WGPU_ARRAY_LAYER_COUNT_UNDEFINED,
            .aspect = WGPUTextureAspect_Undefined,
            .usage = WGPUTextureUsage_None};
}

constexpr WGPUSamplerDescriptor default_sampler_descriptor() {
    return {.nextInChain = nullptr,
            .label = no_label,
            .addressModeU = WGPUAddressMode_Undefined,
            .addressModeV = WGPUAddressMode_Undefined,
            .addressModeW = WGPUAddressMode_Undefined,
            .magFilter = WGPUFilterMode_Undefined,
            .minFilter = WGPUFilterMode_Undefined,
            .mipmapFilter = WGPUMipmapFilterMode_Undefined,
            .lodMinClamp = 0.0f,
            .lodMaxClamp = 32.0f,
            .compare = WGPUCompareFunction_Undefined,
            .maxAnisotropy = 1};
}

// The label views borrow `label_text`; keep it alive until the create call.
constexpr WGPUBufferDescriptor buffer_descriptor(std::string_view label_text, std::uint64_t size,
                                                 WGPUBufferUsage usage) {
    WGPUBufferDescriptor descriptor = default_buffer_descriptor();
    descriptor.label = label(label_text);
    descriptor.usage = usage;
    descriptor.size = size;
    return descriptor;
}

// One mip level, one sample, no extra view formats.
constexpr WGPUTextureDescriptor texture_2d_descriptor(std::string_view label_text, std::uint32_t width,
                                                      std::uint32_t height, WGPUTextureFormat format,
                                                      WGPUTextureUsage usage) {
    WGPUTextureDescriptor descriptor = default_texture_descriptor();
    descriptor.label = label(label_text);
    descriptor.usage = usage;
    descriptor.dimension = WGPUTextureDimension_2D;
    descriptor.size = {.width = width, .height = height, .depthOrArrayLayers = 1};
    descriptor.format = format;
    return descriptor;
}

// A volume of width x height x depthOrArrayLayers texels; one mip level, one sample, no extra
// view formats.
constexpr WGPUTextureDescriptor texture_3d_descriptor(std::string_view label_text, WGPUExtent3D size,
                                                      WGPUTextureFormat format, WGPUTextureUsage usage) {
    WGPUTextureDescriptor descriptor = default_texture_descriptor();
    descriptor.label = label(label_text);
    descriptor.usage = usage;
    descriptor.dimension = WGPUTextureDimension_3D;
    descriptor.size = size;
    descriptor.format = format;
    return descriptor;
}

}  // namespace zeltra::gpu
