#pragma once
// The two bind group layouts that the scene pipelines and the final pipeline share, and the
// bind groups made on them.
#include <string_view>

#include "gpu/handle.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

// "texture_bind_group_layout": binding 0 a filterable 2D float texture, binding 1 a filtering
// sampler, both for the fragment stage.
gpu::BindGroupLayout create_texture_bind_group_layout(WGPUDevice device);

// "uniform_bind_group_layout": binding 0 the camera for the vertex stage only, binding 1 a
// ShaderParams for both stages.
gpu::BindGroupLayout create_uniform_bind_group_layout(WGPUDevice device);

// No label; binding 0 the bundle's view, binding 1 its sampler.
gpu::BindGroup create_texture_bind_group(WGPUDevice device, WGPUBindGroupLayout texture_layout,
                                         const TextureBundle& bundle);

// Both buffers whole.
gpu::BindGroup create_uniform_bind_group(WGPUDevice device, std::string_view label, WGPUBindGroupLayout uniform_layout,
                                         WGPUBuffer camera_buffer, WGPUBuffer params_buffer);

}  // namespace zeltra
