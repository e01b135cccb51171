#pragma once
// What the frames of a show catching up with its music may show, one row a frame, and whether
// the frames seen on screen fit it.
#include <cstddef>
#include <string>
#include <vector>

#include "app/row_pictures.hpp"

namespace zeltra {

// One catch-up of one row a frame, from a frame on `stopped_on` to the frame that switches to
// `last_switch`, by the row whose picture each frame shows. A frame that switches with no
// transition draws its row at scene time 0, whose composite still lays the slide of the row
// before under the effect: within a run of one kind, the row before's picture. One that
// switches with a transition shows what the frame before it drew: `drawn_before` for the
// first, the stopped row's picture or the one before if that frame had just switched to it.
struct CatchUp {
    CatchUp(std::size_t stopped_on, std::size_t drawn_before, std::size_t last_switch);

    // Rows whose pictures frame `frame` after the stop may show: frames up to 0 are the
    // stopped row's, frames past the catch-up those of the row it reached and the next.
    std::vector<std::size_t> pictures_of(std::ptrdiff_t frame) const;
    std::string description() const;  // "from row 11: 11 11 13 14 14 16"

    std::size_t stopped_on;
    std::size_t last_switch;
    std::vector<std::size_t> pictures;  // of frames 1, 2, ... after the stop
};

// A screenshot taken while the program was stopped, once `frame` frames after the stop had
// started: it shows that frame or one of the three before it, as frames wait for the GPU and
// then for the display, up to the swapchain's images.
struct FrameSeen {
    std::size_t frame;
    RowMatch match;
};
inline constexpr std::ptrdiff_t frames_behind = 3;

// Screenshots up to this many frames after the stop tell whether they fit `catch_up`.
std::size_t frames_judged(const CatchUp& catch_up);

// Whether every screenshot of a frame it judges shows a picture that frame or one of the
// three before it may show.
bool fits(const CatchUp& catch_up, const std::vector<FrameSeen>& seen);

}  // namespace zeltra
