#pragma once
// How near a frame is to a picture as the final pass shows it, over the pixels a check looks
// at, and which of the show's slides (or nothing at all) it is nearest to, so a failure can
// say what a frame shows instead:
//
//   const Likeness seen = nearest_picture(frame, {.blur = 0.02f}, frame_before, everywhere);
//   // seen.picture: "slides/07.jpg"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "capture/final_pass_model.hpp"

namespace zeltra::test {

using PixelFilter = std::function<bool(int column, int row)>;

// What a blank row shows: its cleared picture, which draws nothing over the frame before.
inline constexpr const char* NOTHING_DRAWN = "nothing drawn";

// Over the red, green and blue channels of the pixels compared.
struct Difference {
    std::size_t channels = 0;
    std::size_t off_by_more_than_two = 0;
    int largest = 0;
    double mean = 0.0;
};

Difference difference(const std::vector<std::uint8_t>& rgba, const std::vector<std::uint8_t>& shown,
                      const PixelFilter& compared);

// The picture under assets/ named `picture` (a slide's file), or the cleared one for
// NOTHING_DRAWN; 8-bit RGBA at the render size, or a test failure and nothing.
std::vector<std::uint8_t> show_picture(const std::string& picture);

struct Likeness {
    std::string picture;  // as show_picture names it
    double mean = 0.0;    // its mean difference a channel
};

// Among every file under assets/slides and nothing drawn, each through the final pass with
// `values` over `beneath`.
Likeness nearest_picture(const std::vector<std::uint8_t>& rgba, FinalPassValues values,
                         const std::vector<std::uint8_t>& beneath, const PixelFilter& compared);

}  // namespace zeltra::test
