/*
 * Checks row_read_next, which turns an order-list position and the row being rendered into the
 * pair read next. Cases cover the following row, row 0 of the next position after a pattern's last
 * row, a jump row that holds the row after it, the restart position once the order list ends, and
 * a stop for a pair outside the song.
 */
#include "audio/song_layout.hpp"

#include <gtest/gtest.h>

#include "audio/case_name.hpp"

namespace zeltra {
namespace {

using test::operator<<;

// Three positions: 4 plain rows; 3 rows with a jump on row 1; 4 rows with a jump on its last row.
const SongLayout three_positions{{{false, false, false, false}, {false, true, false}, {false, false, false, true}}, 0};

struct NextRowCase {
    const char* name;
    std::uint16_t order;
    std::uint8_t row;
    TrackerPosition expected;
};

class RowReadNext : public testing::TestWithParam<NextRowCase> {};

TEST_P(RowReadNext, FollowsTheRowBeingRendered) {
    const NextRowCase& c = GetParam();
    EXPECT_EQ(row_read_next(three_positions, c.order, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowReadNext,
    testing::Values(NextRowCase{"first_row", 0, 0, {0, 1}},
                    NextRowCase{"inside_a_pattern", 0, 2, {0, 3}},
                    NextRowCase{"last_row_goes_to_the_next_position", 0, 3, {1, 0}},
                    NextRowCase{"jump_row_holds_the_row_after_it", 1, 1, {1, 2}},
                    NextRowCase{"row_after_a_jump_row", 1, 2, {2, 0}},
                    NextRowCase{"jump_on_the_last_row_reads_past_the_pattern", 2, 3, {2, 4}}),
    test::CaseName{});

TEST(RowReadNext, EndOfTheOrderListReadsRowZeroOfTheRestartPosition) {
    // With restart position 1, the last row of the last position reads (1, 0) next, not (0, 0).
    const SongLayout layout{{{false, false}, {false, false}, {false, false}}, 1};
    EXPECT_EQ(row_read_next(layout, 2, 1), (TrackerPosition{1, 0}));
}

TEST(RowReadNext, TheLastOfTwoHundredFiftySixRowsIsReadAsRowZeroOfTheNextPosition) {
    const SongLayout layout{{std::vector<bool>(256), std::vector<bool>(4)}, 0};
    // Row 254 reads 255 next like any inner row; row 255, the last of 256, moves on to row 0 of
    // position 1.
    EXPECT_EQ(row_read_next(layout, 0, 254), (TrackerPosition{0, 255}));
    EXPECT_EQ(row_read_next(layout, 0, 255), (TrackerPosition{1, 0}));
}

TEST(RowReadNextDeathTest, ARowOutsideTheSongStops) {
    EXPECT_DEATH(row_read_next(three_positions, 3, 0), "order-list position outside the song");
    EXPECT_DEATH(row_read_next(three_positions, 1, 3), "row outside its pattern");
}

}  // namespace
}  // namespace zeltra
