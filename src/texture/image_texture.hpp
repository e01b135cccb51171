#pragma once
// A PNG or JPEG image decoded and uploaded as a sampled texture.
#include <cstdint>
#include <span>
#include <string_view>

#include "gpu/webgpu.h"
#include "resources/result.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

// `format` is Rgba8Unorm, Bgra8Unorm or their sRGB twins; any other is a fatal stop after
// decoding, before any GPU object exists. A decoding failure is returned, with nothing created.
Result<TextureBundle> texture_from_image_bytes(WGPUDevice device, WGPUQueue queue, std::span<const std::uint8_t> bytes,
                                               std::string_view label, WGPUTextureFormat format,
                                               WGPUAddressMode address_mode_u, WGPUAddressMode address_mode_v);

}  // namespace zeltra
