/*
 * Zeroes the composite target by uploading a buffer of zero bytes through the queue in one texture
 * write.
 */
#include "demo/scenes/blank_scene.hpp"

#include <cstddef>
#include <vector>

#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_size.hpp"
#include "gpu/copy_descriptors.hpp"

namespace zeltra {

void clear_composite_target(const DemoState& demo, WGPUQueue queue) {
    constexpr std::uint32_t bytes_per_row = RENDER_WIDTH * 4;
    // Four bytes per texel over RENDER_WIDTH x RENDER_HEIGHT, and the value-initialised vector
    // holds only zero bytes. The copy extent below is read from the texture itself, so the texture
    // must have these dimensions for the data to cover it.
    const std::vector<std::byte> zeros(std::size_t{bytes_per_row} * RENDER_HEIGHT);
    const WGPUTexture target = demo.composite_target.texture.get();
    const WGPUTexelCopyTextureInfo destination = gpu::texel_copy_texture(target);
    const WGPUTexelCopyBufferLayout layout = gpu::texel_copy_buffer_layout(bytes_per_row, RENDER_HEIGHT);
    const WGPUExtent3D size{.width = wgpuTextureGetWidth(target),
                            .height = wgpuTextureGetHeight(target),
                            .depthOrArrayLayers = wgpuTextureGetDepthOrArrayLayers(target)};
    wgpuQueueWriteTexture(queue, &destination, zeros.data(), zeros.size(), &layout, &size);
}

}  // namespace zeltra
