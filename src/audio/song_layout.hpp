#pragma once
// What the player needs of a module's order list and patterns to say which row it reads next.
// libxmp reports the row being played; the row read next follows from it and this layout.
#include <cstdint>
#include <vector>

#include "audio/tracker_position.hpp"

namespace zeltra {

struct SongLayout {
    // Per order-list position, one flag per row of its pattern: the row holds a position jump
    // or a pattern break, so the row after it is only read if the jump is not taken first.
    std::vector<std::vector<bool>> jump_rows;
    std::uint16_t restart_position = 0;
};

// The pair while `row` of order-list position `order` is being rendered.
TrackerPosition row_read_next(const SongLayout& layout, std::uint16_t order, std::uint8_t row);

}  // namespace zeltra
