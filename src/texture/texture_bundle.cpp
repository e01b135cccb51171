/*
 * Creates a default view of a texture and a sampler from the given descriptor, and moves texture,
 * view and sampler together into one TextureBundle.
 */
#include "texture/texture_bundle.hpp"

#include <utility>

#include "gpu/resource_descriptors.hpp"

namespace zeltra {

TextureBundle bundle_texture(WGPUDevice device, gpu::Texture texture, const WGPUSamplerDescriptor& sampler_descriptor) {
    const auto view_descriptor = gpu::default_texture_view_descriptor();
    // The view is taken from the texture before it moves into the bundle.
    gpu::TextureView view(wgpuTextureCreateView(texture.get(), &view_descriptor));
    gpu::Sampler sampler(wgpuDeviceCreateSampler(device, &sampler_descriptor));
    return {std::move(texture), std::move(view), std::move(sampler)};
}

}  // namespace zeltra
