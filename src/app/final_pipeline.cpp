/*
 * Creates the depth texture that the off-screen scene passes share and the pipeline that composes
 * onto the surface. create_final_pipeline builds a layout of three bind groups, a texture group,
 * the uniforms and the texture group again. It then builds a surface pipeline with alpha blending
 * into the sRGB form of the surface format. create_final_pipeline_for first makes the final shader
 * module and then forwards to it.
 */
#include "app/final_pipeline.hpp"

#include <array>

#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_pipeline.hpp"
#include "demo/frame/shader_sources.hpp"
#include "gpu/object_creation.hpp"
#include "gpu/resource_descriptors.hpp"
#include "gpu/srgb_format.hpp"

namespace zeltra {

TextureBundle create_depth_texture(WGPUDevice device) {
    // static so that its address, stored in viewFormats, stays valid while the texture is created.
    static constexpr WGPUTextureFormat format = WGPUTextureFormat_Depth32Float;
    // Sized by the fixed render size, not the window, so a resize never needs a new depth texture.
    auto descriptor = gpu::texture_2d_descriptor(
        "depth_texture", RENDER_WIDTH, RENDER_HEIGHT, format,
        WGPUTextureUsage_CopySrc | WGPUTextureUsage_TextureBinding | WGPUTextureUsage_RenderAttachment);
    descriptor.viewFormatCount = 1;
    descriptor.viewFormats = &format;

    auto sampler = gpu::default_sampler_descriptor();
    sampler.addressModeU = WGPUAddressMode_ClampToEdge;
    sampler.addressModeV = WGPUAddressMode_ClampToEdge;
    sampler.addressModeW = WGPUAddressMode_ClampToEdge;
    sampler.magFilter = WGPUFilterMode_Nearest;
    sampler.minFilter = WGPUFilterMode_Nearest;
    sampler.mipmapFilter = WGPUMipmapFilterMode_Nearest;
    sampler.lodMaxClamp = 100.0f;
    // A comparison sampler with nearest filtering and clamped edges, so depth is read as a
    // LessEqual test rather than as a filtered value.
    sampler.compare = WGPUCompareFunction_LessEqual;
    return bundle_texture(device, gpu::Texture(wgpuDeviceCreateTexture(device, &descriptor)), sampler);
}

gpu::RenderPipeline create_final_pipeline(WGPUDevice device, WGPUShaderModule module,
                                          WGPUBindGroupLayout texture_bind_group_layout,
                                          WGPUBindGroupLayout uniform_bind_group_layout,
                                          WGPUTextureFormat surface_format) {
    // The one texture layout serves both group 0 and group 2, the new and the old picture.
    const std::array groups{texture_bind_group_layout, uniform_bind_group_layout, texture_bind_group_layout};
    const gpu::PipelineLayout layout = gpu::create_pipeline_layout(device, "Render Pipeline Layout final", groups);
    return create_surface_pipeline(device, "Render Pipeline final", layout.get(), module, gpu::ALPHA_BLENDING,
                                   gpu::srgb_form(surface_format));
}

gpu::RenderPipeline create_final_pipeline_for(WGPUDevice device, const DemoState& demo,
                                              WGPUTextureFormat surface_format) {
    // The module is needed only while the pipeline is created and is released when this returns.
    const gpu::ShaderModule module = create_shader_module(device, "shaderpassfinal.wgsl");
    return create_final_pipeline(device, module.get(), demo.texture_bind_group_layout.get(),
                                 demo.uniform_bind_group_layout.get(), surface_format);
}

}  // namespace zeltra
