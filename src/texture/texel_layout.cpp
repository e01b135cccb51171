/*
 * Reorders decoded RGBA8 bytes in place for the chosen texture format, stopping the program on any
 * format other than the four handled here.
 */
#include "texture/texel_layout.hpp"

#include <utility>

#include "base/fatal.hpp"

namespace zeltra {

void lay_out_texels(std::span<std::uint8_t> rgba, WGPUTextureFormat format) {
    switch (format) {
        case WGPUTextureFormat_RGBA8Unorm:
        case WGPUTextureFormat_RGBA8UnormSrgb:
            return;
        case WGPUTextureFormat_BGRA8Unorm:
        case WGPUTextureFormat_BGRA8UnormSrgb:
            // Only whole pixels are swapped: with 10 bytes, only the pixels at offsets 0 and 4
            // change.
            for (std::size_t pixel = 0; pixel + 3 < rgba.size(); pixel += 4) std::swap(rgba[pixel], rgba[pixel + 2]);
            return;
        default:
            fatal_stop("unsupported surface format");
    }
}

}  // namespace zeltra
