#pragma once
// RGBA8 pixels reordered in place into the byte order a texture format stores: RGBA formats as
// they are, BGRA formats with R and B swapped; the sRGB twins take the same bytes (the GPU
// decodes sRGB when sampling). Any other format is a fatal stop: "unsupported surface format".
#include <cstdint>
#include <span>

#include "gpu/webgpu.h"

namespace zeltra {

void lay_out_texels(std::span<std::uint8_t> rgba, WGPUTextureFormat format);

}  // namespace zeltra
