#pragma once
// The whole scene as an equirectangular picture: longitude 0 to 2 pi across, from the zenith
// at the top to the nadir at the bottom, the horizon between the two middle rows.
#include <cstdint>
#include <vector>

#include "panorama/scene.hpp"

namespace zeltra::scenery {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 8-bit sRGB, r g b per pixel, rows top to bottom
};

// A sea pixel averages sea_samples_per_axis^2 samples, a sky pixel takes one. Rows are shared
// among threads, and every pixel depends on its position alone, so the result does not depend
// on the thread count.
RgbImage render_panorama(const PanoramaScene& scene, int width, int height, int sea_samples_per_axis);

}  // namespace zeltra::scenery
