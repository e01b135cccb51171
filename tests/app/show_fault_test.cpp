// Faults in the middle of the show, each in a run of its own: the show goes on after them, or
// ends cleanly when it is told to.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/show_fixture.hpp"
#include "headless/window_close.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

TEST_F(ShowTest, GoesOnAfterTheProcessWasStoppedForSeconds) {
    ASSERT_TRUE(start_show("stopped"));
    ASSERT_TRUE(shows(discs));
    constexpr auto pause = 6s;
    program_->send_signal(SIGSTOP);
    std::this_thread::sleep_for(pause);
    program_->send_signal(SIGCONT);
    // The audio thread stood still too, and the sound server waited for its stream, so the
    // music goes on from where it stopped.
    delay_music(pause);
    expect_show_goes_on_to(bolts, system_clock::now());
}

TEST_F(ShowTest, GoesOnWithoutSoundWhenTheSoundServerGoesAway) {
    ASSERT_TRUE(start_show("soundless"));
    ASSERT_TRUE(shows(first_slide));
    sound_.stop();
    // SDL goes on calling the audio callback at the stream's pace once the device is gone, so
    // the music's position, and the show with it, moves on in silence.
    expect_show_goes_on_to(discs, system_clock::now());
}

TEST_F(ShowTest, GoesOnAfterAStormOfWindowChanges) {
    ASSERT_TRUE(start_show("storm"));
    ASSERT_TRUE(shows(first_slide));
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
    const auto restored = system_clock::now();
    const auto geometry = xdotool({"getwindowgeometry", window_});
    EXPECT_NE(geometry.find("Geometry: 1920x1080"), std::string::npos) << geometry;
    expect_show_goes_on_to(discs, restored);
}

TEST_F(ShowTest, EndsWithStatusZeroOnACloseRequestDuringAHeavyFrame) {
    ASSERT_TRUE(start_show("close-heavy"));
    // A bolt frame takes seconds on SwiftShader, so the request comes while one is drawn.
    ASSERT_TRUE(shows(bolts));
    EXPECT_TRUE(headless::send_close_request(display_.name(), std::stoul(window_)));
    expect_clean_exit(60s);
}

}  // namespace
}  // namespace zeltra
