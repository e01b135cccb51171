// Faults in the middle of the show, each in a run of its own: the show goes on after them and
// keeps to the music, or ends cleanly when it is told to.
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/catch_up.hpp"
#include "app/frame_record_watch.hpp"
#include "app/row_pictures.hpp"
#include "app/show_fixture.hpp"
#include "app/timeline_music.hpp"
#include "headless/window_close.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t first_discs_row = 10;
constexpr std::size_t last_ocean_row = 18;

// The screen once what the display was still taking in of a frame has reached it.
headless::RgbImage settled_screen(const std::string& display) {
    auto screen = headless::grab_screen(display);
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::this_thread::sleep_for(100ms);
        auto again = headless::grab_screen(display);
        if (again.samples == screen.samples) break;
        screen = std::move(again);
    }
    return screen;
}

// The display stands still on the discs while the music plays on past the bolts into the
// ocean: the program waits for the display, and then goes through the rows it missed one per
// frame, each frame writing a frame-rate record as its windows catch up. The program is
// stopped as each frame starts, and the row whose picture the screen holds is told from the
// stepped show's pictures of those rows. A show that jumped to the music's row, took two rows
// a frame or lagged shows rows out of turn.
TEST_F(ShowTest, CatchesUpOneRowPerFrameAfterItsDisplayStoodStill) {
    // Rendered while the show plays up to the stop.
    auto pictures = std::async(std::launch::async, [] { return RowPictures({first_discs_row, last_ocean_row}); });
    ASSERT_TRUE(start_show("display-stopped"));
    for (int shot = 0;; ++shot) {
        const auto look = screen_shows_a_possible_row(fmt::format("discs-shot-{}", shot));
        ASSERT_TRUE(look.has_value());
        if (*look == ScreenLook::Discs) break;
        ASSERT_LE(rows().screen_rows(Clock::now(), Clock::now()).first, first_bolts_row - 1)
            << "the show passed the discs without a screenshot showing them";
        std::this_thread::sleep_for(500ms);
    }
    display_.pause();
    const std::size_t stopped_at = count_frame_records(program_stderr());
    const std::size_t last_switch = first_ocean_row + 1;
    wait_for_music(row_start_seconds()[last_switch] + 1.0);
    const RowPictures row_pictures = pictures.get();
    const std::size_t frames_before = count_frame_records(program_stderr());
    // Frames drawn before the display stopped may still start while they wait for it.
    EXPECT_LE(frames_before, stopped_at + frames_behind) << "frames went on while the display stood still";
    display_.resume();

    // Every catch-up from a row the program may have been on: the screen showed the discs,
    // and the program may have gone on a few frames.
    std::vector<CatchUp> one_row_a_frame;
    for (std::size_t stopped_on = first_discs_row; stopped_on < first_ocean_row; ++stopped_on) {
        for (const std::size_t drawn_before : {stopped_on - 1, stopped_on}) {
            one_row_a_frame.emplace_back(stopped_on, drawn_before, last_switch);
        }
    }
    const std::size_t judged_frames = frames_judged(one_row_a_frame.front());
    std::vector<FrameSeen> seen;
    std::vector<headless::RgbImage> screens;
    for (std::size_t started = frames_before; started < frames_before + judged_frames;) {
        while (rows().frame_count() <= started) {
            ASSERT_TRUE(program_->running());
            std::this_thread::sleep_for(1ms);
        }
        program_->send_signal(SIGSTOP);
        started = count_frame_records(program_stderr());
        screens.push_back(settled_screen(display_.name()));
        program_->send_signal(SIGCONT);
        seen.push_back({started - frames_before, row_pictures.nearest(screens.back())});
    }
    if (std::none_of(one_row_a_frame.begin(), one_row_a_frame.end(), [&](const CatchUp& c) { return fits(c, seen); })) {
        std::string report = "screenshots as frames after the stop started, with the stepped show's rows they hold:";
        for (std::size_t at = 0; at < seen.size(); ++at) {
            const auto path = artefacts_folder() / fmt::format("display-stopped-frame-{}.png", seen[at].frame);
            headless::write_rgb_png(screens[at], path.string());
            report += fmt::format("\n  frame {}: {} ({})", seen[at].frame, seen[at].match.description(), path.string());
        }
        report += "\none row a frame shows, from frame 1 on:";
        std::string last;
        for (const CatchUp& catch_up : one_row_a_frame) {
            if (catch_up.description() != last) report += "\n  " + catch_up.description();
            last = catch_up.description();
        }
        ADD_FAILURE() << report;
    }
    end_with_escape();
}

// Stopped for seconds, as a debugger or a starved machine stops it, the program picks up where
// it was: its audio thread stood still too and the sound server waited for its stream, so the
// music goes on from where it stopped, and the show with it after one long frame, on to the
// ocean.
TEST_F(ShowTest, GoesOnAfterTheProcessWasStoppedForSeconds) {
    ASSERT_TRUE(start_show("stopped"));
    ASSERT_TRUE(follows_music_to(discs_row));
    constexpr auto stop = 6s;
    program_->send_signal(SIGSTOP);
    std::this_thread::sleep_for(stop);
    program_->send_signal(SIGCONT);
    // The sound server may take as long again to find the stream playing.
    rows_->allow_music_delay(std::chrono::duration<double>(stop).count() + 2.0);
    EXPECT_TRUE(follows_music_to(ocean_row));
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
    // The mapped window stays black until a frame drawn for its new size reaches it.
    const auto deadline = Clock::now() + 60s;
    while (!is_lit(headless::pixel_statistics(headless::grab_screen(display_.name())))) {
        ASSERT_LT(Clock::now(), deadline) << "the window stayed black after the storm";
        std::this_thread::sleep_for(200ms);
    }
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
