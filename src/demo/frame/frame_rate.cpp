/*
 * Keeps the frame-rate window and its counter in state the caller owns and passes by reference on
 * every frame.
 */
#include "demo/frame/frame_rate.hpp"

#include <chrono>

namespace zeltra {

std::optional<std::uint32_t> count_frame(Instant& window_start, std::uint32_t& frame_counter, Instant frame_time) {
    if (seconds_between(window_start, frame_time) > 0.5) {
        window_start += std::chrono::milliseconds(500);
        // Example: 30 frames counted in the window that ended report 60. The counter then restarts
        // at 1 because the current frame belongs to the new window.
        const std::uint32_t frames_per_second = 2 * frame_counter;
        frame_counter = 1;
        return frames_per_second;
    }
    ++frame_counter;
    return std::nullopt;
}

}  // namespace zeltra
