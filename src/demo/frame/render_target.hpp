#pragma once
// The off-screen targets the scenes draw into and copy between.
#include <cstdint>

#include "demo/frame/render_size.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

// A 2D texture without label, one level and sample, no extra view formats, wrapped with a
// default view and a linear clamp-to-edge sampler. The show's targets all have the render
// size; tests draw smaller ones.
TextureBundle create_render_target(WGPUDevice device, WGPUTextureFormat format, WGPUTextureUsage usage,
                                   std::uint32_t width = RENDER_WIDTH, std::uint32_t height = RENDER_HEIGHT);

}  // namespace zeltra
