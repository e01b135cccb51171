/*
 * Wraps a texture the caller made in a TextureBundle with the render-texture sampler; the
 * texture's ownership moves into the bundle.
 */
#include "texture/render_texture.hpp"

#include <utility>

#include "texture/texture_descriptors.hpp"

namespace zeltra {

TextureBundle wrap_render_texture(WGPUDevice device, gpu::Texture texture) {
    return bundle_texture(device, std::move(texture), render_texture_sampler_descriptor());
}

}  // namespace zeltra
