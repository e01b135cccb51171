#pragma once
// When each order-list position of assets/music.xm starts, in seconds from its first sample,
// rounded to 10 ms: the figures both the libxmp rendering and the project's player are held to.
#include <array>
#include <cstddef>

namespace zeltra::test {

inline constexpr std::size_t music_position_count = 27;

inline constexpr std::array<double, music_position_count> music_position_starts = {
    0,     8.00,   16.00,  24.00,  34.70,  40.04,  45.37,  50.70,  56.04,  61.37,  66.70,  72.04,  77.37, 82.70,
    88.04, 93.37,  98.70,  104.04, 109.37, 114.70, 120.04, 125.37, 130.70, 136.04, 141.37, 146.70, 152.04};

}  // namespace zeltra::test
