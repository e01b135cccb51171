#pragma once
// Screenshots of a test's display, and the figures that tell what a screenshot shows.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zeltra::headless {

// The whole screen of `display_name` (":N") as a PNG at `path`; false if the capture failed.
bool save_screenshot(const std::string& display_name, const std::string& path);

// Red, green and blue samples of each pixel, row by row from the top.
struct RgbImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> samples;
};

// The PNG at `path`, alpha dropped; an unreadable file throws std::runtime_error.
RgbImage read_rgb_png(const std::string& path);

// The whole screen of `display_name`, read straight from the X server: fast enough to watch a
// show several times a second. A display that cannot be read throws std::runtime_error.
RgbImage grab_screen(const std::string& display_name);

// 8-bit RGBA samples, rows top to bottom, with alpha dropped.
RgbImage rgb_of_rgba(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba);

// `image` as a PNG at `path`; false if it cannot be written.
bool write_rgb_png(const RgbImage& image, const std::string& path);

struct PixelStatistics {
    std::uint64_t pixel_count = 0;
    double mean = 0.0;                   // of all red, green and blue samples, 0 to 255
    std::uint64_t non_black_count = 0;  // pixels with any of red, green and blue above 0
};

PixelStatistics pixel_statistics(const RgbImage& image);

struct PictureDifference {
    std::uint64_t pixels = 0;  // pixels with any sample off
    int largest = 0;           // of one sample, 0 to 255
};

// Pictures of two sizes throw std::invalid_argument.
PictureDifference difference_of(const RgbImage& first, const RgbImage& second);

// Of the PNG at `path`; an unreadable file throws std::runtime_error.
PixelStatistics pixel_statistics(const std::string& path);

}  // namespace zeltra::headless
