#pragma once
// PNG or JPEG bytes to RGBA8, the format told by the leading bytes alone. Pixels without alpha
// get 255, grey l becomes (l, l, l, 255), 16-bit samples v become (v + 128) / 257.
#include <cstdint>
#include <span>

#include "resources/result.hpp"
#include "texture/decoded_image.hpp"

namespace zeltra {

Result<DecodedImage> decode_image(std::span<const std::uint8_t> bytes);

// The decoder behind decode_image for each format; the error text is the decoder's.
Result<DecodedImage> decode_png(std::span<const std::uint8_t> bytes);
Result<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes);

}  // namespace zeltra
