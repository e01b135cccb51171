#pragma once
// The two pass shapes of a frame and the commands every pass repeats. Passes are recorded
// begin -> pipeline -> buffers -> groups -> draw -> end by the scene files.
#include <cstdint>
#include <string_view>

#include "demo/geometry/fullscreen_quad.hpp"
#include "gpu/handle.hpp"

namespace zeltra {

// Clears `target` to opaque black and `depth` to 1.0, stores both.
gpu::RenderPassEncoder begin_offscreen_pass(WGPUCommandEncoder encoder, std::string_view label, WGPUTextureView target,
                                            WGPUTextureView depth);

// "Render Pass final": keeps what the surface holds and draws over it; no depth.
gpu::RenderPassEncoder begin_final_pass(WGPUCommandEncoder encoder, WGPUTextureView surface_view);

// Slot 0 and the uint32 index buffer.
void set_quad(WGPURenderPassEncoder pass, const QuadBuffers& quad);

// Slot 1: a whole buffer of instance records.
void set_instances(WGPURenderPassEncoder pass, WGPUBuffer instance_buffer);

void set_group(WGPURenderPassEncoder pass, std::uint32_t index, WGPUBindGroup group);

// The quad's six indices for instances [first_instance, end_instance).
void draw_quad(WGPURenderPassEncoder pass, std::uint32_t first_instance, std::uint32_t end_instance);

void end_pass(gpu::RenderPassEncoder& pass);

}  // namespace zeltra
