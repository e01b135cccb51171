#include "app/show_fixture.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "app/row_looks.hpp"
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
// The smoke follows the frame time: its source rises 150 voxels a second through a volume of
// 100, and its diffusion turns over at 5 s, so frames longer than this leave it dark. Its rows
// must show it only where the program drew them in shorter frames, as a GPU does.
constexpr auto longest_smoke_frame = 5s;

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
            last_new_frame_ = Clock::now();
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

std::string ShowTest::keep_screenshot(const headless::RgbImage& screen, const std::string& label) const {
    const auto path = artefacts_folder() / fmt::format("{}-{}.png", name_, label);
    headless::write_rgb_png(screen, path.string());
    return path.string();
}

std::optional<ShowTest::Shot> ShowTest::take_a_possible_shot(const std::string& label) {
    // A frame reaches the screen in strips, so a screenshot may hold parts of two: a picture no
    // row can show must last to be a fault.
    for (int attempt = 1;; ++attempt) {
        const auto begin = Clock::now();
        auto screen = headless::grab_screen(display_.name());
        const auto end = Clock::now();
        const ScreenLook look = look_of(screen);
        const auto& show = rows();
        const LookSet possible = show.possible_looks(begin, end);
        const RowRange range = show.screen_rows(begin, end);
        if (possible.contains(look)) {
            for (std::size_t row = range.first; row <= range.last; ++row) {
                if (mark_of(row) == look) mark_seen_[row] = true;
            }
            return Shot{.screen = std::move(screen), .look = look, .shown = range};
        }
        if (attempt < glimpses) {
            std::this_thread::sleep_for(glimpse_period);
            continue;
        }
        ADD_FAILURE() << fmt::format(
            "from {:.1f} to {:.1f} s of music the screen showed {} ({}) {} times in a row, but the logged frames "
            "and the music put the show on rows {} to {}, which show {}",
            show.earliest_music_seconds(begin), show.latest_music_seconds(end), name_of(look),
            keep_screenshot(screen, label), glimpses, range.first, range.last, possible.names());
        return std::nullopt;
    }
}

std::optional<ScreenLook> ShowTest::screen_shows_a_possible_row(const std::string& label) {
    const auto shot = take_a_possible_shot(label);
    if (!shot) return std::nullopt;
    return shot->look;
}

bool ShowTest::must_show_effect(RowRange run) {
    if (SCENE_TIMELINE.at(run.first).kind != SceneKind::Smoke) return true;
    const auto longest = rows().longest_frame_gap_on(run);
    if (longest <= longest_smoke_frame) return true;
    lapsed_ = fmt::format("rows {} to {} need not show the smoke: frames of up to {:.1f} s leave it dark", run.first,
                          run.last, std::chrono::duration<double>(longest).count());
    return false;
}

std::optional<RowRange> ShowTest::effect_not_seen(RowRange rows) {
    for (std::size_t first = run_of(rows.first).first; first <= rows.last; first = run_of(first).last + 1) {
        const RowRange run = run_of(first);
        const bool seen = std::any_of(mark_seen_.begin() + run.first, mark_seen_.begin() + run.last + 1,
                                      [](bool mark) { return mark; });
        if (shows_an_effect(first) && !seen && must_show_effect(run)) return run;
    }
    return std::nullopt;
}

std::optional<std::string> ShowTest::show_stopped() {
    if (!program_->running()) return "the program ended";
    if (rows().frame_count() != frames_seen_) {
        frames_seen_ = rows().frame_count();
        last_new_frame_ = Clock::now();
    } else if (Clock::now() - last_new_frame_ > stalled_after) {
        return fmt::format("no frame-rate record for {} s", stalled_after.count());
    }
    return std::nullopt;
}

testing::AssertionResult ShowTest::follows_music_to(std::size_t row) {
    // Runs the show surely left before the watch began are not asked for.
    const auto now = Clock::now();
    const RowRange watched{.first = std::min(rows().screen_rows(now, now).first, row), .last = row};
    for (int shot_number = 0;; ++shot_number) {
        const auto begin = Clock::now();
        const bool settled = rows().settled_on(row, begin);
        const auto shot = take_a_possible_shot(fmt::format("row-{}-shot-{}", row, shot_number));
        if (!shot) return testing::AssertionFailure() << "a screenshot on the way to row " << row << " failed";
        const auto unseen = effect_not_seen(watched);
        if (unseen && shot->shown.first > unseen->last) {
            return testing::AssertionFailure() << "the show passed rows " << unseen->first << " to " << unseen->last
                                               << " without a screenshot showing " << name_of(mark_of(unseen->first));
        }
        if (settled && !unseen) {
            if (!lapsed_.empty()) std::cout << "Note: " << lapsed_ << '\n';
            return testing::AssertionSuccess();
        }
        if (const auto stopped = show_stopped()) return testing::AssertionFailure() << *stopped << " before row " << row;
        std::this_thread::sleep_for(watch_period);
    }
}

testing::AssertionResult ShowTest::shows_exactly(const headless::RgbImage& picture, double from_seconds,
                                                 const std::string& what) {
    int misses = 0;  // once it is due
    for (int shot_number = 0;; ++shot_number) {
        const auto begin = Clock::now();
        const bool due = rows().drawn_after_music(from_seconds, begin);
        const auto shot = take_a_possible_shot(fmt::format("exact-shot-{}", shot_number));
        if (!shot) return testing::AssertionFailure() << "a screenshot on the way to " << what << " failed";
        const headless::PictureDifference difference = headless::difference_of(shot->screen, picture);
        if (difference.pixels == 0) {
            if (rows().latest_music_seconds(begin) < from_seconds) {
                return testing::AssertionFailure() << what << " showed before " << from_seconds
                                                   << " s of music, when the show cannot show it yet";
            }
            return testing::AssertionSuccess();
        }
        if (due && ++misses == glimpses) {
            return testing::AssertionFailure()
                   << fmt::format("from {:.1f} s of music on the screen must show {} exactly, but {} of its pixels "
                                  "are off, by up to {} levels ({})",
                                  from_seconds, what, difference.pixels, difference.largest,
                                  keep_screenshot(shot->screen, "exact"));
        }
        if (const auto stopped = show_stopped()) return testing::AssertionFailure() << *stopped << " before " << what;
        std::this_thread::sleep_for(due ? glimpse_period : watch_period);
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
