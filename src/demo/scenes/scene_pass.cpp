/*
 * Holds the commands every pass recording repeats: beginning an offscreen or final pass from the
 * gpu descriptor helpers, binding vertex slot 0 to the quad and slot 1 to instance records,
 * setting groups without dynamic offsets, drawing the quad over an instance range and ending a
 * pass.
 */
#include "demo/scenes/scene_pass.hpp"

#include <array>

#include "gpu/pass_descriptors.hpp"

namespace zeltra {

gpu::RenderPassEncoder begin_offscreen_pass(WGPUCommandEncoder encoder, std::string_view label, WGPUTextureView target,
                                            WGPUTextureView depth) {
    const std::array colors{gpu::clear_color_attachment(target, {.r = 0.0, .g = 0.0, .b = 0.0, .a = 1.0})};
    const WGPURenderPassDepthStencilAttachment depth_attachment = gpu::clear_depth_attachment(depth, 1.0f);
    const WGPURenderPassDescriptor descriptor = gpu::render_pass_descriptor(label, colors, &depth_attachment);
    return gpu::RenderPassEncoder(wgpuCommandEncoderBeginRenderPass(encoder, &descriptor));
}

gpu::RenderPassEncoder begin_final_pass(WGPUCommandEncoder encoder, WGPUTextureView surface_view) {
    const std::array colors{gpu::load_color_attachment(surface_view)};
    const WGPURenderPassDescriptor descriptor = gpu::render_pass_descriptor("Render Pass final", colors);
    return gpu::RenderPassEncoder(wgpuCommandEncoderBeginRenderPass(encoder, &descriptor));
}

void set_quad(WGPURenderPassEncoder pass, const QuadBuffers& quad) {
    wgpuRenderPassEncoderSetVertexBuffer(pass, 0, quad.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
    wgpuRenderPassEncoderSetIndexBuffer(pass, quad.index_buffer.get(), WGPUIndexFormat_Uint32, 0, WGPU_WHOLE_SIZE);
}

void set_instances(WGPURenderPassEncoder pass, WGPUBuffer instance_buffer) {
    wgpuRenderPassEncoderSetVertexBuffer(pass, 1, instance_buffer, 0, WGPU_WHOLE_SIZE);
}

void set_group(WGPURenderPassEncoder pass, std::uint32_t index, WGPUBindGroup group) {
    wgpuRenderPassEncoderSetBindGroup(pass, index, group, 0, nullptr);
}

void draw_quad(WGPURenderPassEncoder pass, std::uint32_t first_instance, std::uint32_t end_instance) {
    // The instance count is end minus first, so end must not be below first. For example,
    // draw_quad(pass, 2, 3) draws one instance, whose index is 2.
    wgpuRenderPassEncoderDrawIndexed(pass, static_cast<std::uint32_t>(FULLSCREEN_QUAD_INDICES.size()),
                                     end_instance - first_instance, 0, 0, first_instance);
}

void end_pass(gpu::RenderPassEncoder& pass) {
    wgpuRenderPassEncoderEnd(pass.get());
    // The handle is reset right after End, so the pass object holds nothing once the pass is
    // closed.
    pass.reset();
}

}  // namespace zeltra
