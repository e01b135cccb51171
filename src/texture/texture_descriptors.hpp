#pragma once
// The descriptors of the textures and samplers this library makes, each built here only.
#include <cstdint>
#include <string_view>

#include "gpu/resource_descriptors.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

// A decoded image's texture: one level, one sample, 2D, copyable both ways and sampled.
constexpr WGPUTextureDescriptor image_texture_descriptor(std::string_view label, std::uint32_t width,
                                                         std::uint32_t height, WGPUTextureFormat format) {
    return gpu::texture_2d_descriptor(label, width, height, format,
                                      WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst |
                                          WGPUTextureUsage_TextureBinding);
}

// Linear filtering within a level, nearest between levels (images have one); u and v chosen
// by the caller, w clamped.
constexpr WGPUSamplerDescriptor image_sampler_descriptor(WGPUAddressMode address_mode_u,
                                                         WGPUAddressMode address_mode_v) {
    WGPUSamplerDescriptor descriptor = gpu::default_sampler_descriptor();
    descriptor.addressModeU = address_mode_u;
    descriptor.addressModeV = address_mode_v;
    descriptor.addressModeW = WGPUAddressMode_ClampToEdge;
    descriptor.magFilter = WGPUFilterMode_Linear;
    descriptor.minFilter = WGPUFilterMode_Linear;
    descriptor.mipmapFilter = WGPUMipmapFilterMode_Nearest;
    return descriptor;
}

// Render targets and volumes: linear everywhere, clamped on every axis.
constexpr WGPUSamplerDescriptor render_texture_sampler_descriptor() {
    WGPUSamplerDescriptor descriptor = image_sampler_descriptor(WGPUAddressMode_ClampToEdge, WGPUAddressMode_ClampToEdge);
    descriptor.mipmapFilter = WGPUMipmapFilterMode_Linear;
    return descriptor;
}

}  // namespace zeltra
