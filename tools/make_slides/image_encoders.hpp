#pragma once
// File writers for the slides and the icon, through libpng and TurboJPEG.
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::slides {

// Default: libpng's own settings, for files that are kept. Fastest: zlib's fastest level and every
// row filtered against the one above, a seventh of the time for a fifth more bytes, for frames
// written by the thousand. Both decode to the same pixels.
enum class PngCompression { Default, Fastest };

// 8-bit RGBA (colour type 6), not interlaced: the file's bytes, or the file itself.
std::vector<std::uint8_t> encode_png_rgba(int width, int height, const std::vector<std::uint8_t>& rgba,
                                          PngCompression compression = PngCompression::Default);
void write_png_rgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    PngCompression compression = PngCompression::Default);

// `bytes` as the whole file at `path`.
void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Baseline JPEG, quality 90: 3 components without chroma subsampling, or 1 (greyscale).
void write_jpeg(const std::string& path, int width, int height, int components, const std::vector<std::uint8_t>& pixels);

}  // namespace zeltra::slides
