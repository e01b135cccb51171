#pragma once
// The frame-rate record: frames are counted in half-second windows, and each window that
// ends reports twice its count.
#include <cstdint>
#include <optional>

#include "demo/timeline/demo_clock.hpp"

namespace zeltra {

// Counts the frame at `frame_time`. When the window that began at `window_start` is over, it
// moves on by exactly half a second (so after a stall the next frames report again until it
// has caught up), the counter restarts at 1, and the frames per second of the window that
// ended come back.
std::optional<std::uint32_t> count_frame(Instant& window_start, std::uint32_t& frame_counter, Instant frame_time);

}  // namespace zeltra
