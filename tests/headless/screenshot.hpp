#pragma once
// Screenshots of a test's display, and the figures that tell what a screenshot shows.
#include <cstdint>
#include <string>

namespace zeltra::headless {

// The whole screen of `display_name` (":N") as a PNG at `path`; false if the capture failed.
bool save_screenshot(const std::string& display_name, const std::string& path);

struct PixelStatistics {
    std::uint64_t pixel_count = 0;
    double mean = 0.0;                   // of all red, green and blue samples, 0 to 255
    std::uint64_t non_black_count = 0;  // pixels with any of red, green and blue above 0
};

// Of the PNG at `path`, alpha ignored; an unreadable file throws std::runtime_error.
PixelStatistics pixel_statistics(const std::string& path);

}  // namespace zeltra::headless
