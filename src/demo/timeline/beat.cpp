/*
 * Beat timing from the tracker's order and row, and the blur that fades after each beat.
 */
#include "demo/timeline/beat.hpp"

namespace zeltra {

std::uint64_t beat_mask(std::uint64_t order) {
    const bool slow = (order >= 10 && order <= 13) || order == 24 || order == 25;
    return slow ? 7 : 3;
}

bool is_beat(std::uint64_t order, std::uint64_t row, std::uint64_t last_row) {
    // Order 10, row 8: 8 & 7 is 0, so this is a beat unless last_row is already 8.
    return (row & beat_mask(order)) == 0 && row != last_row;
}

float blur_pulse(std::uint64_t order, float beat_time) {
    const bool pulsing = (order >= 4 && order <= 15) || order == 24 || order == 25;
    return pulsing ? (1.0f / (beat_time + 0.01f)) / 5000.0f : 0.0f;
}

}  // namespace zeltra
