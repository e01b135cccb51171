#include "app/show_fixture.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "app/screen_look.hpp"
#include "app/timeline_music.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

// Between screenshots while following the show.
constexpr auto watch_period = 500ms;
// Screenshots of a picture no row can show, and the time between them, before that fails.
constexpr int glimpses = 3;
constexpr auto glimpse_period = 150ms;
// The slowest frames here, bolt frames on two busy cores, take up to 34 s.
constexpr auto slowest_frame = 40s;
// A program that logs no frame for this long has stopped drawing.
constexpr auto stalled_after = 180s;

}  // namespace

bool ShowTest::start_show(const std::string& name) {
    name_ = name;
    auto before = Clock::now();  // the last moment known to be before the music
    start(name, {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never"});
    if (window_.empty()) return false;
    records_ = std::make_unique<FrameRecordWatch>(program_stderr_path());
    const auto deadline = Clock::now() + 300s;
    while (true) {
        const auto asked = Clock::now();
        if (sound_.has_stream()) {
            rows_.emplace(before, Clock::now());
            return true;
        }
        before = asked;
        if (!program_->running() || Clock::now() > deadline) {
            ADD_FAILURE() << "the program opened no sound stream; stderr:\n" << program_stderr();
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

const ShowRows& ShowTest::rows() {
    rows_->update(records_->moments());
    return *rows_;
}

void ShowTest::wait_for_music(double seconds) {
    while (rows().earliest_music_seconds(Clock::now()) < seconds) std::this_thread::sleep_for(50ms);
}

std::optional<ScreenLook> ShowTest::screen_shows_a_possible_row(const std::string& label) {
    // A frame reaches the screen in strips, so a screenshot may hold parts of two: a picture no
    // row can show must last to be a fault.
    for (int attempt = 1;; ++attempt) {
        const auto begin = Clock::now();
        const auto screen = headless::grab_screen(display_.name());
        const auto end = Clock::now();
        const ScreenLook look = look_of(screen);
        const auto& show = rows();
        const LookSet possible = show.possible_looks(begin, end);
        if (possible.contains(look)) return look;
        if (attempt < glimpses) {
            std::this_thread::sleep_for(glimpse_period);
            continue;
        }
        const RowRange range = show.screen_rows(begin, end);
        const auto path = artefacts_folder() / fmt::format("{}-{}.png", name_, label);
        headless::write_rgb_png(screen, path.string());
        ADD_FAILURE() << fmt::format(
            "from {:.1f} to {:.1f} s of music the screen showed {} ({}) {} times in a row, but the logged frames "
            "and the music put the show on rows {} to {}, which show {}",
            show.earliest_music_seconds(begin), show.latest_music_seconds(end), name_of(look), path.string(),
            glimpses, range.first, range.last, possible.names());
        return std::nullopt;
    }
}

testing::AssertionResult ShowTest::follows_music_to(std::size_t row) {
    auto last_record = Clock::now();
    std::size_t frames = rows().frame_count();
    bool mark_seen = false;
    for (int shot = 0;; ++shot) {
        const auto begin = Clock::now();
        const bool settled = rows().settled_on(row, begin);
        const auto look = screen_shows_a_possible_row(fmt::format("row-{}-shot-{}", row, shot));
        if (!look) return testing::AssertionFailure() << "a screenshot on the way to row " << row << " failed";
        const RowRange shown = rows().screen_rows(begin, Clock::now());
        mark_seen = mark_seen || (*look == mark_of(row) && shown.last >= row);
        if (settled && mark_seen) return testing::AssertionSuccess();
        if (shown.first > last_row_of_kind(row)) {
            return testing::AssertionFailure() << "the show passed rows " << row << " to " << last_row_of_kind(row)
                                               << " without a screenshot showing " << name_of(mark_of(row));
        }
        if (!program_->running()) return testing::AssertionFailure() << "the program ended before row " << row;
        if (rows().frame_count() != frames) {
            frames = rows().frame_count();
            last_record = Clock::now();
        } else if (Clock::now() - last_record > stalled_after) {
            return testing::AssertionFailure() << "no frame-rate record for " << stalled_after.count()
                                               << " s before row " << row;
        }
        std::this_thread::sleep_for(watch_period);
    }
}

std::chrono::seconds ShowTest::exit_allowance() {
    // The frame being drawn when the request comes and the redraw queued ahead of it both come
    // first, and either may be a bolt frame even if none has been drawn yet.
    const auto frame = std::max(std::chrono::ceil<std::chrono::seconds>(rows().longest_frame_gap()),
                                std::chrono::seconds(slowest_frame));
    return 20s + 2 * frame;
}

void ShowTest::end_with_escape() {
    xdotool({"key", "Escape"});
    expect_clean_exit(exit_allowance());
}

}  // namespace zeltra
