#pragma once
#include <cstdint>

namespace zeltra {

// The row the player will read next: its order-list position and its index in the pattern.
struct TrackerPosition {
    std::uint16_t order = 0;
    std::uint8_t row = 0;

    friend bool operator==(const TrackerPosition&, const TrackerPosition&) = default;
};

}  // namespace zeltra
