#pragma once
// The sRGB twins of texture formats.
#include "gpu/webgpu.h"

namespace zeltra::gpu {

// The sRGB twin of an 8-bit unorm colour format (RGBA8, BGRA8, BC1/2/3/7, the ETC2 RGB and RGBA
// formats, every ASTC block size); any other format, sRGB ones included, maps to itself.
WGPUTextureFormat srgb_form(WGPUTextureFormat format);

// True for the twins that srgb_form produces.
bool is_srgb(WGPUTextureFormat format);

}  // namespace zeltra::gpu
