#include "audio/song_layout.hpp"

#include "base/fatal.hpp"

namespace zeltra {

TrackerPosition row_read_next(const SongLayout& layout, std::uint16_t order, std::uint8_t row) {
    check(order < layout.jump_rows.size(), "order-list position outside the song");
    const std::vector<bool>& rows = layout.jump_rows[order];
    check(row < rows.size(), "row outside its pattern");
    const unsigned next_row = row + 1u;
    // A jump holds the pair on the row after it, even past the pattern's end, until the jump
    // is taken on the next row's first tick. (The parser refuses a jump on row 255.)
    if (rows[row] || next_row < rows.size()) return {order, static_cast<std::uint8_t>(next_row)};
    const bool last_position = order + 1u == layout.jump_rows.size();
    return {last_position ? layout.restart_position : static_cast<std::uint16_t>(order + 1), 0};
}

}  // namespace zeltra
