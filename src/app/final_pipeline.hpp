#pragma once
// The shell's two objects around the final composition pass: the depth texture that every
// off-screen scene pass uses, and the pipeline that draws the composed picture onto the surface.
#include "gpu/handle.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

struct DemoState;

// "depth_texture": Depth32Float at the render size, whatever the window's size.
TextureBundle create_depth_texture(WGPUDevice device);

// "Render Pipeline final" on "Render Pipeline Layout final" (groups: new picture, uniforms,
// old picture), drawing into the sRGB form of `surface_format`. The layout goes when this
// returns; the pipeline keeps what it needs of it.
gpu::RenderPipeline create_final_pipeline(WGPUDevice device, WGPUShaderModule module,
                                          WGPUBindGroupLayout texture_bind_group_layout,
                                          WGPUBindGroupLayout uniform_bind_group_layout,
                                          WGPUTextureFormat surface_format);

// The same for `demo`'s bind group layouts, its shader module made here: for what draws the
// show outside the program's start-up, whose order makes the module before the demo state.
gpu::RenderPipeline create_final_pipeline_for(WGPUDevice device, const DemoState& demo,
                                              WGPUTextureFormat surface_format);

}  // namespace zeltra
