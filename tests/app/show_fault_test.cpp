// Faults in the middle of the show, each in a run of its own: the show goes on after them and
// keeps to the music, or ends cleanly when it is told to.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <chrono>
#include <optional>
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
// as its windows catch up, so a screenshot taken once the next frame's record appears shows
// that frame. Stopped on the discs and resumed past the bolts' three rows, the bolts show on
// the frames that switch to the second and third bolt rows and to the ocean (a switching frame
// shows the picture being left): three frames, or two where the ocean's first frame is drawn
// before its screenshot. A show that jumped to the music's row shows none; one that lagged,
// more.
TEST_F(ShowTest, CatchesUpOneRowPerFrameAfterItsDisplayStoodStill) {
    ASSERT_TRUE(start_show("display-stopped"));
    const double bolts_start = row_start_seconds()[first_bolts_row];
    std::optional<ScreenLook> look;
    for (int shot = 0; look != ScreenLook::Discs; ++shot) {
        ASSERT_LT(rows().latest_music_seconds(Clock::now()), bolts_start - 2.0) << "no screenshot showed the discs";
        std::this_thread::sleep_for(500ms);
        look = screen_shows_a_possible_row(fmt::format("discs-shot-{}", shot));
    }
    display_.pause();
    const std::size_t stopped_at = rows().frame_count();
    wait_for_music(row_start_seconds()[first_ocean_row + 1] + 1.0);
    EXPECT_EQ(rows().frame_count(), stopped_at) << "frames went on while the display stood still";
    const std::size_t frames_before = rows().frame_count();
    display_.resume();

    std::string looks;  // one letter a frame after the stop
    for (std::size_t frame = 1; !looks.ends_with('o') && frame <= 12; ++frame) {
        look = std::nullopt;
        // A black frame now and then: look again while the next frame is still drawn.
        for (int attempt = 0; attempt < 3 && look.value_or(ScreenLook::Unlit) == ScreenLook::Unlit; ++attempt) {
            while (rows().frame_count() < frames_before + frame + 1) {
                ASSERT_TRUE(program_->running());
                std::this_thread::sleep_for(10ms);
            }
            look = screen_shows_a_possible_row(fmt::format("frame-{}", frame));
            if (rows().frame_count() > frames_before + frame + 1) break;
        }
        looks += look ? name_of(*look).front() : '?';
    }
    const auto first_bolts = looks.find('b');
    const auto first_ocean = looks.find('o');
    ASSERT_NE(first_bolts, std::string::npos) << "no frame after the stop showed the bolts: " << looks;
    ASSERT_NE(first_ocean, std::string::npos) << "no frame after the stop showed the ocean: " << looks;
    EXPECT_GE(first_ocean - first_bolts, 2u) << "frames after the stop, by look's first letter: " << looks;
    EXPECT_LE(first_ocean - first_bolts, 3u) << "frames after the stop, by look's first letter: " << looks;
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
    // A bolt frame takes seconds on a software GPU, so the request comes while one is drawn.
    ASSERT_TRUE(follows_music_to(bolts_row));
    EXPECT_TRUE(headless::send_close_request(display_.name(), std::stoul(window_)));
    expect_clean_exit(exit_allowance());
}

}  // namespace
}  // namespace zeltra
