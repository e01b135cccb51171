/*
 * Uploads the constant quad vertices and indices as raw bytes into two GPU buffers, one for vertex
 * use and one for index use.
 */
#include "demo/geometry/fullscreen_quad.hpp"

#include <span>

#include "gpu/buffer_with_contents.hpp"

namespace zeltra {

QuadBuffers create_fullscreen_quad(WGPUDevice device) {
    // The indices are 32-bit, so draws must bind this index buffer with a Uint32 format and draw 6
    // indices.
    return {gpu::create_buffer_with_contents(device, "fullscreen quad vertex buffer",
                                             std::as_bytes(std::span(FULLSCREEN_QUAD_VERTICES)), WGPUBufferUsage_Vertex),
            gpu::create_buffer_with_contents(device, "fullscreen quad index buffer",
                                             std::as_bytes(std::span(FULLSCREEN_QUAD_INDICES)), WGPUBufferUsage_Index)};
}

}  // namespace zeltra
