#pragma once
// Bundles a texture the caller created (a render target, a volume) with a default view and a
// linear clamp-to-edge sampler.
#include "gpu/handle.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

TextureBundle wrap_render_texture(WGPUDevice device, gpu::Texture texture);

}  // namespace zeltra
