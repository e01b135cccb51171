/*
 * Moves GPU results to the CPU by copying them into a fresh MapRead buffer, submitting, waiting
 * for the queue to finish, then mapping and copying out. submit_and_wait is the shared step.
 * read_buffer and read_texture each record one copy into their own encoder and pass the read-back
 * buffer to map_and_copy. read_texture also strips the row padding, using bytes_per_texel to size
 * the rows.
 */
#include "support/readback.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "gpu/copy_descriptors.hpp"
#include "gpu/format_name.hpp"
#include "gpu/resource_descriptors.hpp"
#include "gpu/wait.hpp"

namespace zeltra::test {
namespace {

// Rows of texture-to-buffer copies start at multiples of this.
constexpr std::uint32_t copy_row_alignment = 256;

std::vector<std::byte> map_and_copy(const GpuContext& gpu, WGPUBuffer buffer, std::size_t size) {
    const WGPUMapAsyncStatus status = gpu::wait_for_status<WGPUBufferMapCallbackInfo>(
        gpu.instance.get(), WGPUMapAsyncStatus_Error, [&](const WGPUBufferMapCallbackInfo& callback) {
            return wgpuBufferMapAsync(buffer, WGPUMapMode_Read, 0, size, callback);
        });
    check(status == WGPUMapAsyncStatus_Success, "mapping a read-back buffer failed");

    const auto* mapped = static_cast<const std::byte*>(wgpuBufferGetConstMappedRange(buffer, 0, size));
    check(mapped != nullptr, "a mapped read-back buffer has no mapped range");
    // Copies out before unmapping, because the mapped range is no longer valid once the buffer is
    // unmapped.
    std::vector<std::byte> bytes(mapped, mapped + size);
    wgpuBufferUnmap(buffer);
    return bytes;
}

gpu::Buffer create_read_back_buffer(const GpuContext& gpu, std::uint64_t size) {
    const WGPUBufferDescriptor descriptor =
        gpu::buffer_descriptor("read-back buffer", size, WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst);
    return gpu::Buffer(wgpuDeviceCreateBuffer(gpu.device.get(), &descriptor));
}

}  // namespace

void submit_and_wait(const GpuContext& gpu, gpu::CommandEncoder encoder) {
    const gpu::CommandBuffer commands(wgpuCommandEncoderFinish(encoder.get(), nullptr));
    const WGPUCommandBuffer raw_commands = commands.get();
    wgpuQueueSubmit(gpu.queue.get(), 1, &raw_commands);

    // Blocks until everything submitted so far is done, so a map that follows sees the copy's
    // results.
    gpu::wait_for_submitted_work(gpu.instance.get(), gpu.queue.get());
}

std::vector<std::byte> read_buffer(const GpuContext& gpu, WGPUBuffer buffer, std::uint64_t offset,
                                   std::uint64_t size) {
    // The read-back buffer lives only for this call; map_and_copy takes its bytes out before it is
    // released.
    const gpu::Buffer read_back = create_read_back_buffer(gpu, size);
    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    wgpuCommandEncoderCopyBufferToBuffer(encoder.get(), buffer, offset, read_back.get(), 0, size);
    submit_and_wait(gpu, std::move(encoder));
    return map_and_copy(gpu, read_back.get(), static_cast<std::size_t>(size));
}

std::vector<std::byte> read_texture(const GpuContext& gpu, WGPUTexture texture, std::uint32_t mip_level) {
    // Each mip level halves the size but never goes below 1. For example, a 5-wide texture is 5 >>
    // 2 = 1 wide at level 2, and max(1, 0) = 1 wide at level 3.
    const std::uint32_t width = std::max(1u, wgpuTextureGetWidth(texture) >> mip_level);
    const std::uint32_t height = std::max(1u, wgpuTextureGetHeight(texture) >> mip_level);
    const bool is_3d = wgpuTextureGetDimension(texture) == WGPUTextureDimension_3D;
    // Only 3D textures shrink in depth per level; array layers keep their count at every level.
    const std::uint32_t layers = is_3d ? std::max(1u, wgpuTextureGetDepthOrArrayLayers(texture) >> mip_level)
                                       : wgpuTextureGetDepthOrArrayLayers(texture);
    const std::uint32_t row_size = width * bytes_per_texel(wgpuTextureGetFormat(texture));
    // Rounds up to a multiple of 256. A 3-texel RGBA8 row of 12 bytes becomes 256, and a 70-texel
    // row of 280 bytes becomes 512.
    const std::uint32_t padded_row_size = (row_size + copy_row_alignment - 1) / copy_row_alignment * copy_row_alignment;
    // Slices or layers are stacked as further rows, height rows each, so one loop below handles
    // both.
    const std::uint64_t rows = std::uint64_t{height} * layers;

    // For a 4 by 2 RGBA8 texture with one layer, this is 256 * 2 = 512 bytes.
    const gpu::Buffer read_back = create_read_back_buffer(gpu, padded_row_size * rows);
    WGPUTexelCopyTextureInfo source = gpu::texel_copy_texture(texture);
    source.mipLevel = mip_level;
    const WGPUTexelCopyBufferInfo destination =
        gpu::texel_copy_buffer(read_back.get(), gpu::texel_copy_buffer_layout(padded_row_size, height));
    const WGPUExtent3D extent{.width = width, .height = height, .depthOrArrayLayers = layers};
    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    wgpuCommandEncoderCopyTextureToBuffer(encoder.get(), &source, &destination, &extent);
    submit_and_wait(gpu, std::move(encoder));

    const std::vector<std::byte> padded = map_and_copy(gpu, read_back.get(), padded_row_size * rows);
    std::vector<std::byte> texels(row_size * rows);
    // Drops each row's padding: row r starts at r * padded_row_size in the copy and at r *
    // row_size in the result.
    for (std::uint64_t row = 0; row < rows; ++row) {
        std::memcpy(texels.data() + row * row_size, padded.data() + row * padded_row_size, row_size);
    }
    return texels;
}

// Depth32Float is listed so read_texture can also read a depth attachment back as 4-byte floats.
std::uint32_t bytes_per_texel(WGPUTextureFormat format) {
    switch (format) {
        case WGPUTextureFormat_RGBA8Unorm:
        case WGPUTextureFormat_RGBA8UnormSrgb:
        case WGPUTextureFormat_BGRA8Unorm:
        case WGPUTextureFormat_BGRA8UnormSrgb:
        case WGPUTextureFormat_R32Float:
        case WGPUTextureFormat_Depth32Float: return 4;
        case WGPUTextureFormat_RGBA16Float: return 8;
        case WGPUTextureFormat_RGBA32Float:
        case WGPUTextureFormat_RGBA32Uint: return 16;
        default: fatal_stop("no texel size known for " + gpu::format_name(format));
    }
}

}  // namespace zeltra::test
