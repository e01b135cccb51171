#pragma once
// Baseline JPEG through TurboJPEG: 3 components, chroma subsampled 2 x 2.
#include <cstdint>
#include <vector>

#include "panorama/panorama_image.hpp"

namespace zeltra::scenery {

std::vector<std::uint8_t> encode_jpeg(const RgbImage& image, int quality);

}  // namespace zeltra::scenery
