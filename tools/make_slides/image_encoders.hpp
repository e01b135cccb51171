#pragma once
// File writers for the slides, through libpng and TurboJPEG.
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::slides {

// 8-bit RGBA (colour type 6), not interlaced.
void write_png_rgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

// Baseline JPEG, quality 90: 3 components without chroma subsampling, or 1 (greyscale).
void write_jpeg(const std::string& path, int width, int height, int components, const std::vector<std::uint8_t>& pixels);

}  // namespace zeltra::slides
