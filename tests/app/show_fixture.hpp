#pragma once
// The whole show run headless and watched against the music: each screenshot must show a
// row the show may be on, by the music's clock and by the frames the program logged.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_record_watch.hpp"
#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"
#include "app/show_rows.hpp"

namespace zeltra {

// Timeline rows the tests watch for, and when the music reaches them.
inline constexpr std::size_t demo_card_row = 3;     // the "a demo by" card, 11.4 s into the music
inline constexpr std::size_t discs_row = 11;        // 38.7 s
inline constexpr std::size_t first_bolts_row = 13;  // 50.7 s, in from the right
inline constexpr std::size_t bolts_row = 14;        // 54.7 s
inline constexpr std::size_t first_ocean_row = 16;  // 66.7 s, in from the right
inline constexpr std::size_t last_row = 32;         // the closing card, 151.8 s

class ShowTest : public ProgramTest {
protected:
    using Clock = std::chrono::steady_clock;

    // Starts the program with its info records on and finds when its music started: the
    // moment its stream appears in the sound server.
    bool start_show(const std::string& name);

    // Screenshots, each checked against the rows the show may be on, until the logged frames
    // put the show on `row` or later, past its transition, and a screenshot has shown the
    // row's mark while the show may have been on it.
    testing::AssertionResult follows_music_to(std::size_t row);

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
    std::string name_;
    std::unique_ptr<FrameRecordWatch> records_;
};

}  // namespace zeltra
