#pragma once
// Texel copy descriptors (queue writes, texture/buffer copies), from the ABI's defaults.
// bytesPerRow has no usable default: copies of more than one row need it set.
#include <cstdint>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

constexpr WGPUTexelCopyBufferLayout default_texel_copy_buffer_layout() {
    return {.offset = 0, .bytesPerRow = WGPU_COPY_STRIDE_UNDEFINED, .rowsPerImage = WGPU_COPY_STRIDE_UNDEFINED};
}

constexpr WGPUTexelCopyTextureInfo default_texel_copy_texture_info() {
    return {.texture = nullptr, .mipLevel = 0, .origin = {.x = 0, .y = 0, .z = 0}, .aspect = WGPUTextureAspect_Undefined};
}

constexpr WGPUTexelCopyBufferInfo default_texel_copy_buffer_info() {
    return {.layout = default_texel_copy_buffer_layout(), .buffer = nullptr};
}

// Mip level 0 from the origin, all aspects.
constexpr WGPUTexelCopyTextureInfo texel_copy_texture(WGPUTexture texture) {
    WGPUTexelCopyTextureInfo info = default_texel_copy_texture_info();
    info.texture = texture;
    info.aspect = WGPUTextureAspect_All;
    return info;
}

// Rows of `bytes_per_row` bytes from offset 0, `rows_per_image` rows per depth slice.
constexpr WGPUTexelCopyBufferLayout texel_copy_buffer_layout(std::uint32_t bytes_per_row,
                                                             std::uint32_t rows_per_image) {
    WGPUTexelCopyBufferLayout layout = default_texel_copy_buffer_layout();
    layout.bytesPerRow = bytes_per_row;
    layout.rowsPerImage = rows_per_image;
    return layout;
}

constexpr WGPUTexelCopyBufferInfo texel_copy_buffer(WGPUBuffer buffer, WGPUTexelCopyBufferLayout layout) {
    return {.layout = layout, .buffer = buffer};
}

}  // namespace zeltra::gpu
