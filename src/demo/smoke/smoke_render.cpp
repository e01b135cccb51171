/*
 * Builds the GPU objects the smoke render pass binds and rewrites the beams uniform each frame.
 * create_smoke_render_objects returns the zeltras layout without using it itself.
 * create_smoke_beams must be given that layout to make the beams bind group, and update_beams then
 * refreshes the buffer behind that group.
 */
#include "demo/smoke/smoke_render.hpp"

#include <array>
#include <span>
#include <utility>

#include "gpu/binding_descriptors.hpp"
#include "gpu/buffer_with_contents.hpp"
#include "gpu/object_creation.hpp"

namespace zeltra {

SmokeRenderObjects create_smoke_render_objects(WGPUDevice device, WGPUTextureView packed_view) {
    // Binding 0 is the packed volume, read as unsigned integers by the fragment stage, which
    // matches the Rgba32Uint packed texture.
    const std::array volume_entries{gpu::texture_layout_entry(0, WGPUShaderStage_Fragment, WGPUTextureSampleType_Uint,
                                                              WGPUTextureViewDimension_3D)};
    gpu::BindGroupLayout volume_layout =
        gpu::create_bind_group_layout(device, "Smoke render bind group layout", volume_entries);
    const std::array zeltras_entries{gpu::uniform_buffer_layout_entry(0, WGPUShaderStage_Fragment)};
    gpu::BindGroupLayout zeltras_layout =
        gpu::create_bind_group_layout(device, "Zeltras bind group layout", zeltras_entries);
    const std::array group_entries{gpu::texture_view_entry(0, packed_view)};
    gpu::BindGroup volume_group =
        gpu::create_bind_group(device, "Smoke render bind group", volume_layout.get(), group_entries);
    return {std::move(volume_layout), std::move(zeltras_layout), std::move(volume_group)};
}

SmokeBeams create_smoke_beams(WGPUDevice device, WGPUBindGroupLayout zeltras_layout) {
    // CopyDst usage is what lets update_beams overwrite this buffer each frame.
    gpu::Buffer buffer =
        gpu::create_buffer_with_contents(device, "Smoke zeltras buffer", std::as_bytes(std::span(&INITIAL_ZELTRAS, 1)),
                                         WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst);
    const std::array entries{gpu::buffer_entry(0, buffer.get())};
    gpu::BindGroup group = gpu::create_bind_group(device, "Zeltras uniform bind group", zeltras_layout, entries);
    return {INITIAL_ZELTRAS, std::move(buffer), std::move(group)};
}

void update_beams(SmokeBeams& beams, std::uint32_t scene_param, WGPUQueue queue, double demo_time) {
    place_beams(beams.zeltras_uniform, scene_param, static_cast<float>(demo_time));
    // The whole CPU copy goes to offset 0 after place_beams has had it, so the buffer matches the
    // CPU copy.
    wgpuQueueWriteBuffer(queue, beams.zeltras_buffer.get(), 0, &beams.zeltras_uniform, sizeof(Zeltras));
}

}  // namespace zeltra
