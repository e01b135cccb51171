/*
 * Checks the rule that moves the demo to its next scene row, and the slide-index helpers.
 * next_row_reached says whether the tracker's position has reached the start being waited for.
 * start_after gives the start to wait for after a given row: INITIAL_NEXT_START after row 0 and
 * NO_NEXT_START after row 31. second_slide_index picks a slide index and checked_slide_index
 * bounds-checks one; on an index with no slide, the checked form ends the process with exit code 1
 * and a message naming the index.
 */
#include "demo/timeline/scene_switch.hpp"

#include <gtest/gtest.h>

#include "demo/timeline/scene_state.hpp"
#include "demo/timeline/slide_index.hpp"

namespace zeltra {
namespace {

// One row of the table: the start being waited for, the music's current order and row, and whether
// that position counts as reached.
struct SwitchCase {
    TimelinePosition next_start;
    TrackerPosition position;
    bool switches;
};

TEST(SceneSwitch, SwitchesOnceTheMusicHasReachedTheNextStart) {
    // Order is compared before row, so {2, 0} passes {1, 59} while {0, 63} does not; nothing ever
    // reaches NO_NEXT_START.
    const SwitchCase cases[] = {
        {{0, 24}, {0, 0}, false},   // start-up stays on the blank row
        {{0, 24}, {0, 23}, false},
        {{0, 24}, {0, 24}, true},
        {{1, 22}, {1, 20}, false},
        {{1, 22}, {1, 23}, true},   // a row skipped over still counts
        {{1, 59}, {2, 0}, true},    // a later order position, whatever the row
        {{1, 59}, {0, 63}, false},
        {{16, 8}, {16, 64}, true},
        {NO_NEXT_START, {26, 64}, false},  // the last row stays for good
        {NO_NEXT_START, {0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(next_row_reached(c.next_start, c.position), c.switches)
            << "next (" << c.next_start.order << ", " << c.next_start.row << ") at (" << c.position.order << ", "
            << int{c.position.row} << ")";
    }
}

TEST(SceneSwitch, TheNextStartIsTheFollowingRowsThenTheSentinel) {
    EXPECT_EQ(start_after(0), INITIAL_NEXT_START);
    EXPECT_EQ(start_after(1), (TimelinePosition{1, 22}));
    EXPECT_EQ(start_after(31), (TimelinePosition{25, 61}));
    EXPECT_EQ(start_after(32), NO_NEXT_START);
}

// The result is n - 1 raised to at least 7. For 3, that gives 2, which is raised to 7; for 0, n -
// 1 wraps to 2^64 - 1, which is above 7 and so is kept.
TEST(SlideIndex, TheCompositesSecondSlideIsTheOneBeforeButNeverBelow7) {
    EXPECT_EQ(second_slide_index(8), 7u);
    EXPECT_EQ(second_slide_index(11), 10u);
    EXPECT_EQ(second_slide_index(16), 15u);
    EXPECT_EQ(second_slide_index(3), 7u);
    EXPECT_EQ(second_slide_index(0), 0xFFFFFFFFFFFFFFFFu);  // wraps: no slide has it
}

// Death tests run the call in a child process and search its error output for the message, so the
// last case checks only the part up to the wrapped index.
TEST(SlideIndexDeathTest, AnIndexWithoutASlideStopsTheProgramNamingIt) {
    EXPECT_EQ(checked_slide_index(23, 24), 23u);
    EXPECT_EXIT(checked_slide_index(24, 24), testing::ExitedWithCode(1), "index out of range: slide 24 of 24");
    EXPECT_EXIT(checked_slide_index(second_slide_index(0), 24), testing::ExitedWithCode(1),
                "index out of range: slide 18446744073709551615");
}

}  // namespace
}  // namespace zeltra
