/*
 * Copies a rendered BGRA frame into a buffer the CPU can map, then reads it back as RGBA.
 * record_copy only records the copy into the caller's encoder. read_rgba must follow the
 * submission of that encoder: it maps the buffer, copies the bytes out and unmaps it so the next
 * recorded copy can write there again. One buffer, sized to a frame's rows packed without gaps,
 * serves every frame.
 */
#include "capture/frame_readback.hpp"

#include "base/fatal.hpp"
#include "demo/frame/render_size.hpp"
#include "gpu/copy_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "gpu/wait.hpp"

namespace zeltra::capture {
namespace {

constexpr std::uint32_t BYTES_PER_ROW = RENDER_WIDTH * 4;
// Texture-to-buffer rows start at multiples of 256 bytes; the render width's rows already do.
static_assert(BYTES_PER_ROW % 256 == 0);
constexpr std::uint64_t FRAME_BYTES = std::uint64_t{BYTES_PER_ROW} * RENDER_HEIGHT;

}  // namespace

FrameReadback::FrameReadback(WGPUDevice device) {
    const WGPUBufferDescriptor descriptor =
        gpu::buffer_descriptor("Capture read-back buffer", FRAME_BYTES,
                               WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst);
    buffer_ = gpu::Buffer(wgpuDeviceCreateBuffer(device, &descriptor));
}

void FrameReadback::record_copy(WGPUCommandEncoder encoder, WGPUTexture frame) const {
    const WGPUTexelCopyTextureInfo source = gpu::texel_copy_texture(frame);
    const WGPUTexelCopyBufferInfo destination =
        gpu::texel_copy_buffer(buffer_.get(), gpu::texel_copy_buffer_layout(BYTES_PER_ROW, RENDER_HEIGHT));
    const WGPUExtent3D extent{.width = RENDER_WIDTH, .height = RENDER_HEIGHT, .depthOrArrayLayers = 1};
    wgpuCommandEncoderCopyTextureToBuffer(encoder, &source, &destination, &extent);
}

std::vector<std::uint8_t> FrameReadback::read_rgba(WGPUInstance instance) const {
    const auto status = gpu::wait_for_status<WGPUBufferMapCallbackInfo>(
        instance, WGPUMapAsyncStatus_Error, [&](const WGPUBufferMapCallbackInfo& callback) {
            return wgpuBufferMapAsync(buffer_.get(), WGPUMapMode_Read, 0, FRAME_BYTES, callback);
        });
    check(status == WGPUMapAsyncStatus_Success, "mapping the capture's read-back buffer failed");
    const auto* bgra = static_cast<const std::uint8_t*>(wgpuBufferGetConstMappedRange(buffer_.get(), 0, FRAME_BYTES));
    check(bgra != nullptr, "the capture's read-back buffer has no mapped range");
    // The bytes are copied out before unmapping, since the mapped range is not valid after it.
    std::vector<std::uint8_t> rgba(bgra, bgra + FRAME_BYTES);
    wgpuBufferUnmap(buffer_.get());
    // Swapping bytes 0 and 2 of each pixel turns BGRA into RGBA; green and alpha stay in place.
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
    return rgba;
}

}  // namespace zeltra::capture
