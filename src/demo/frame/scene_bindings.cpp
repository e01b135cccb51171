/*
 * Builds the two shared bind group layouts and the bind groups made on them. Each group's binding
 * numbers, 0 and 1, must match the entries its layout declares, or group creation will not fit the
 * layout.
 */
#include "demo/frame/scene_bindings.hpp"

#include <array>

#include "gpu/binding_descriptors.hpp"
#include "gpu/object_creation.hpp"

namespace zeltra {

gpu::BindGroupLayout create_texture_bind_group_layout(WGPUDevice device) {
    // Both entries are visible only to the fragment stage, so a vertex shader under this layout
    // cannot read the texture or the sampler.
    const std::array entries{
        gpu::texture_layout_entry(0, WGPUShaderStage_Fragment, WGPUTextureSampleType_Float,
                                  WGPUTextureViewDimension_2D),
        gpu::sampler_layout_entry(1, WGPUShaderStage_Fragment, WGPUSamplerBindingType_Filtering),
    };
    return gpu::create_bind_group_layout(device, "texture_bind_group_layout", entries);
}

gpu::BindGroupLayout create_uniform_bind_group_layout(WGPUDevice device) {
    // Any group made on this layout must put a camera buffer at 0 and a params buffer at 1, as
    // create_uniform_bind_group does.
    const std::array entries{
        gpu::uniform_buffer_layout_entry(0, WGPUShaderStage_Vertex),
        gpu::uniform_buffer_layout_entry(1, WGPUShaderStage_Vertex | WGPUShaderStage_Fragment),
    };
    return gpu::create_bind_group_layout(device, "uniform_bind_group_layout", entries);
}

gpu::BindGroup create_texture_bind_group(WGPUDevice device, WGPUBindGroupLayout texture_layout,
                                         const TextureBundle& bundle) {
    // The view goes at 0 and the sampler at 1, matching create_texture_bind_group_layout, so the
    // bundle's sampler must be a filtering one.
    const std::array entries{gpu::texture_view_entry(0, bundle.view.get()), gpu::sampler_entry(1, bundle.sampler.get())};
    return gpu::create_bind_group(device, "", texture_layout, entries);
}

gpu::BindGroup create_uniform_bind_group(WGPUDevice device, std::string_view label, WGPUBindGroupLayout uniform_layout,
                                         WGPUBuffer camera_buffer, WGPUBuffer params_buffer) {
    // Camera at 0 and params at 1, in the order the uniform layout declares them; the buffers are
    // bound whole.
    const std::array entries{gpu::buffer_entry(0, camera_buffer), gpu::buffer_entry(1, params_buffer)};
    return gpu::create_bind_group(device, label, uniform_layout, entries);
}

}  // namespace zeltra
