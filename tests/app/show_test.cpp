// The whole show in real time, from launch to its last row: every screenshot shows a row the
// show may be on by the music and the frames the program logged, and Escape ends it.
#include <gtest/gtest.h>

#include "app/show_fixture.hpp"

namespace zeltra {
namespace {

TEST_F(ShowTest, FollowsTheMusicToItsLastRowAndEndsOnEscape) {
    ASSERT_TRUE(start_show("show"));
    EXPECT_TRUE(follows_music_to(last_row));
    end_with_escape();
}

}  // namespace
}  // namespace zeltra
