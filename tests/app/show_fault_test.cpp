// Faults in the middle of the show, each in a run of its own: the show goes on after them and
// keeps to the music, or ends cleanly when it is told to.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/show_fixture.hpp"
#include "app/timeline_music.hpp"
#include "headless/window_close.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

// The display stands still while the music plays on: the program waits for the display, and
// then goes through the rows it missed one per frame, each frame writing a frame-rate record
// as its windows catch up. Every screenshot taken between two of those records shows the
// frame of the first or the second, and the rows' looks tell a jump or a lag.
TEST_F(ShowTest, CatchesUpOneRowPerFrameAfterItsDisplayStoodStill) {
    ASSERT_TRUE(start_show("display-stopped"));
    ASSERT_TRUE(follows_music_to(last_discs_row));
    const double bolts_start = row_start_seconds()[last_discs_row + 1];
    ASSERT_LT(rows().latest_music_seconds(Clock::now()), bolts_start - 2.0) << "the show reached the discs too late";

    display_.pause();
    const std::size_t stopped_at = rows().frame_count();
    // Past the bolts' three rows into the ocean's second, five rows on.
    wait_for_music(row_start_seconds()[ocean_row] + 1.0);
    EXPECT_EQ(rows().frame_count(), stopped_at) << "frames went on while the display stood still";
    const std::size_t frames_before = rows().frame_count();
    display_.resume();

    for (std::size_t frame = 1; frame <= ocean_row - last_discs_row; ++frame) {
        // Once the record after `frame`'s appears, the screen shows `frame` or a later one.
        while (rows().frame_count() < frames_before + frame + 1) {
            ASSERT_TRUE(program_->running());
            std::this_thread::sleep_for(10ms);
        }
        screen_shows_a_possible_row(fmt::format("frame-{}", frame));
        const RowRange rows_now = rows().logged_frame_rows(frames_before + frame - 1);
        EXPECT_EQ(rows_now.first, rows_now.last) << "frame " << frame << " after the stop: its row is not known";
    }
    end_with_escape();
}

TEST_F(ShowTest, GoesOnWithoutSoundWhenTheSoundServerGoesAway) {
    ASSERT_TRUE(start_show("soundless"));
    ASSERT_TRUE(follows_music_to(demo_card_row));
    sound_.stop();
    // SDL goes on calling the audio callback at the stream's pace once the device is gone, so
    // the music's position, and the show with it, moves on in silence, after a short halt
    // while SDL finds the device gone.
    rows_->allow_music_delay(2.0);
    EXPECT_TRUE(follows_music_to(discs_row));
    end_with_escape();
}

TEST_F(ShowTest, GoesOnAfterAStormOfWindowChanges) {
    ASSERT_TRUE(start_show("storm"));
    ASSERT_TRUE(follows_music_to(demo_card_row));
    // Xvfb runs no window manager, so minimising is the unmapping it would do, and restoring
    // the mapping.
    const std::vector<std::vector<std::string>> storm{
        {"windowsize", window_, "1", "1"},     {"windowsize", window_, "640", "360"},
        {"windowunmap", window_},              {"windowmap", window_},
        {"windowsize", window_, "1920", "1"},  {"windowsize", window_, "1", "1080"},
        {"windowsize", window_, "2560", "1600"}, {"windowsize", window_, "1920", "1080"}};
    for (int round = 0; round < 5; ++round) {
        for (const auto& change : storm) {
            xdotool(change);
            std::this_thread::sleep_for(std::chrono::milliseconds(37 * round));
        }
    }
    // Frames for a window a pixel wide, and for one that is not shown at all.
    xdotool({"windowsize", window_, "1", "1"});
    std::this_thread::sleep_for(2s);
    xdotool({"windowunmap", window_});
    std::this_thread::sleep_for(2s);
    xdotool({"windowmap", window_});
    xdotool({"windowsize", window_, "1920", "1080"});
    // Unmapping took the keyboard focus away; giving it back is the window manager's part.
    xdotool({"windowfocus", "--sync", window_});
    const auto geometry = xdotool({"getwindowgeometry", window_});
    EXPECT_NE(geometry.find("Geometry: 1920x1080"), std::string::npos) << geometry;
    EXPECT_TRUE(follows_music_to(discs_row));
    end_with_escape();
}

TEST_F(ShowTest, EndsWithStatusZeroOnACloseRequestDuringAHeavyFrame) {
    ASSERT_TRUE(start_show("close-heavy"));
    // A bolt frame takes seconds on SwiftShader, so the request comes while one is drawn.
    ASSERT_TRUE(follows_music_to(bolts_row));
    EXPECT_TRUE(headless::send_close_request(display_.name(), std::stoul(window_)));
    expect_clean_exit(exit_allowance());
}

}  // namespace
}  // namespace zeltra
