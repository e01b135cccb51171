#pragma once
// What a screenshot of the show looks like. Each effect scene leaves a mark that neither the
// slides nor another effect leave: the slides beside the effects are greyscale, the effects
// are not.
#include <string_view>

#include "headless/screenshot.hpp"

namespace zeltra {

enum class ScreenLook {
    Unlit,  // black or nearly, or the white of a window that never drew
    Slide,  // a lit picture without any effect's mark
    Discs,  // the left copy in rainbow colours
    Bolts,  // the right copy red and blue
    Ocean,  // the left copy blue with sea and sky
    Smoke,  // black, lit in places by coloured beams
    Mixed,  // the marks of several effects at once, as in a transition
};

std::string_view name_of(ScreenLook look);

ScreenLook look_of(const headless::RgbImage& screen);

// A picture drawn by the show: neither the black of a cleared frame nor the white of the
// display's root window, which shows until the window's first frame.
bool is_lit(const headless::PixelStatistics& shown);

}  // namespace zeltra
