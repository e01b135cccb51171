/*
 * Builds an off-screen render target from a plain 2D texture descriptor and passes the new texture
 * to wrap_render_texture, which pairs it with a view and a sampler.
 */
#include "demo/frame/render_target.hpp"

#include "gpu/resource_descriptors.hpp"
#include "texture/render_texture.hpp"

namespace zeltra {

TextureBundle create_render_target(WGPUDevice device, WGPUTextureFormat format, WGPUTextureUsage usage,
                                   std::uint32_t width, std::uint32_t height) {
    auto descriptor = gpu::texture_2d_descriptor("", width, height, format, usage);
    // The descriptor helper takes a label string, so it is overwritten with gpu::no_label and the
    // texture carries none.
    descriptor.label = gpu::no_label;
    return wrap_render_texture(device, gpu::Texture(wgpuDeviceCreateTexture(device, &descriptor)));
}

}  // namespace zeltra
