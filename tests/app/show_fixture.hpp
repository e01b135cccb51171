#pragma once
// The whole show run headless and watched against the music: each screenshot must show a
// row the show may be on, by the music's clock and by the frames the program logged, and
// each run of effect rows it passes must have been seen on screen.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_record_watch.hpp"
#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"
#include "app/show_rows.hpp"
#include "demo/timeline/timeline.hpp"

namespace zeltra {

// Timeline rows the tests watch for, and when the music reaches them.
inline constexpr std::size_t demo_card_row = 3;     // the "a demo by" card, 11.4 s into the music
inline constexpr std::size_t discs_row = 11;        // 38.7 s
inline constexpr std::size_t first_bolts_row = 13;  // 50.7 s, in from the right
inline constexpr std::size_t bolts_row = 14;        // 54.7 s
inline constexpr std::size_t first_ocean_row = 16;  // 66.7 s, in from the right
inline constexpr std::size_t ocean_row = 17;        // 72.0 s
inline constexpr std::size_t last_smoke_row = 28;   // four beams, 114.7 s
inline constexpr std::size_t last_row = 32;         // the closing card, 151.8 s

class ShowTest : public ProgramTest {
protected:
    using Clock = std::chrono::steady_clock;

    // Starts the program with its info records on and finds when its music started: the
    // moment its stream appears in the sound server.
    bool start_show(const std::string& name);

    // Screenshots, each checked against the rows the show may be on, until the logged frames
    // put the show on `row` or later, past its transition, and each run of effect rows from
    // where the show is now to `row`'s has shown its effect on a screenshot taken while the
    // show may have been on it.
    testing::AssertionResult follows_music_to(std::size_t row);

    // Screenshots, each checked against the rows the show may be on, until one shows
    // `picture` exactly: not before the music may have played `from_seconds`, and at the
    // latest once every frame on screen started after it surely had.
    testing::AssertionResult shows_exactly(const headless::RgbImage& picture, double from_seconds,
                                           const std::string& what);

    // One screenshot checked against the rows the show may be on; kept in the artefacts
    // folder under `label` if it fails. Its look, if it passed.
    std::optional<ScreenLook> screen_shows_a_possible_row(const std::string& label);

    void wait_for_music(double seconds);
    // The frame-rate records so far, read into `rows_`.
    const ShowRows& rows();

    // Escape, or a close request, waits for the frame being drawn and for the one whose
    // redraw was asked for before it.
    std::chrono::seconds exit_allowance();
    void end_with_escape();

    std::optional<ShowRows> rows_;

private:
    // A screenshot that showed a possible row, and the rows the show may have been on.
    struct Shot {
        headless::RgbImage screen;
        ScreenLook look;
        RowRange shown;
    };
    std::optional<Shot> take_a_possible_shot(const std::string& label);
    std::string keep_screenshot(const headless::RgbImage& screen, const std::string& label) const;
    // The first run of effect rows holding any of `rows` whose effect no screenshot has shown
    // and which must show it.
    std::optional<RowRange> effect_not_seen(RowRange rows);
    bool must_show_effect(RowRange run);
    // Why the show cannot go on, if it cannot: the program ended, or logs no frames.
    std::optional<std::string> show_stopped();

    std::string name_;
    std::unique_ptr<FrameRecordWatch> records_;
    std::size_t frames_seen_ = 0;
    Clock::time_point last_new_frame_;
    // Rows whose mark a screenshot showed while the show may have been on them.
    std::array<bool, SCENE_TIMELINE_LENGTH> mark_seen_{};
    std::string lapsed_;  // why an effect need not show, if one need not
};

}  // namespace zeltra
