#pragma once
// A texture with its default view and the sampler made with it; the bundle owns all three.
#include "gpu/handle.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

struct TextureBundle {
    gpu::Texture texture;
    gpu::TextureView view;
    gpu::Sampler sampler;
};

// Takes `texture`, adds its default view and a sampler made from `sampler_descriptor`.
TextureBundle bundle_texture(WGPUDevice device, gpu::Texture texture, const WGPUSamplerDescriptor& sampler_descriptor);

}  // namespace zeltra
