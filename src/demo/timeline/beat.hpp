#pragma once
// The beat the final pass pulses on: the first frame of every 4th row, of every 8th row in
// the slow orders, and the blur amount that decays from it.
#include <cstdint>

namespace zeltra {

// 7 in orders 10-13, 24 and 25 (a beat every 8th row), else 3 (every 4th).
std::uint64_t beat_mask(std::uint64_t order);

// A beat row seen for the first time. A row no frame sees gives no beat.
bool is_beat(std::uint64_t order, std::uint64_t row, std::uint64_t last_row);

// The final pass's radial-blur amount `beat_time` seconds after the last beat: 0.02 on the
// beat, decaying, in orders 4-15, 24 and 25; 0 elsewhere. Never exactly 0 inside them.
float blur_pulse(std::uint64_t order, float beat_time);

}  // namespace zeltra
