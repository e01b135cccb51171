#include "app/show_fixture.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "app/log_times.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view frame_rate_message_end = " frames per second";
constexpr auto slow_frame_allowance = 60s;

}  // namespace

bool ShowTest::start_show(const std::string& name) {
    name_ = name;
    start(name, {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never"});
    if (window_.empty()) return false;
    const auto deadline = Clock::now() + 300s;
    while (program_stderr().find(frame_rate_message_end) == std::string::npos) {
        if (!program_->running() || Clock::now() > deadline) {
            ADD_FAILURE() << "no frame-rate record; stderr:\n" << program_stderr();
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    music_start_ = Clock::now() - 500ms;
    return true;
}

ShowTest::Clock::time_point ShowTest::at_music(double seconds) const {
    return music_start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void ShowTest::wait_for_music(double seconds) const { std::this_thread::sleep_until(at_music(seconds)); }

double ShowTest::music_seconds() const {
    return std::chrono::duration<double>(Clock::now() - music_start_).count();
}

testing::AssertionResult ShowTest::shows_in_turn(std::span<const SceneStretch> stretches) {
    const auto deadline = [&](const SceneStretch& stretch) { return at_music(stretch.until) + slow_frame_allowance; };
    const auto shot_name = [&](const SceneStretch& stretch) {
        return fmt::format("{}-{}-{:.0f}s", name_, name_of(stretch.look), stretch.from);
    };
    std::vector<bool> shown(stretches.size(), false);
    std::string seen;  // each screenshot's look, for a failure's message
    // The show never goes back: once a stretch has shown its look, those before it are over.
    const auto open_stretches = [&](Clock::time_point time) {
        const auto last_shown = std::find(shown.rbegin(), shown.rend(), true);
        std::vector<std::size_t> open;
        for (auto at = static_cast<std::size_t>(shown.rend() - last_shown); at < stretches.size(); ++at) {
            if (time <= deadline(stretches[at])) open.push_back(at);
        }
        return open;
    };
    for (auto open = open_stretches(Clock::now()); !open.empty(); open = open_stretches(Clock::now())) {
        double next_start = stretches[open.front()].from;
        for (const auto at : open) next_start = std::min(next_start, stretches[at].from);
        wait_for_music(next_start);

        const double taken_at = music_seconds();
        const auto path = screenshot(name_ + "-latest");
        const ScreenLook look = look_of(headless::read_rgb_png(path));
        seen += fmt::format(" {} at {:.1f} s,", name_of(look), taken_at);
        for (const auto at : open) {
            if (stretches[at].look == look && stretches[at].from <= taken_at) {
                shown[at] = true;
                std::filesystem::copy_file(path, artefacts_folder() / (shot_name(stretches[at]) + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        if (!program_->running()) break;
        std::this_thread::sleep_for(500ms);
    }

    std::string missed;
    for (std::size_t at = 0; at < stretches.size(); ++at) {
        if (!shown[at]) {
            missed += fmt::format(" {} from {} s of music to {} s and {} s more;", name_of(stretches[at].look),
                                  stretches[at].from, stretches[at].until, slow_frame_allowance.count());
        }
    }
    if (missed.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no screenshot showed" << missed
                                       << (program_->running() ? "" : " the program ended;") << " seen:" << seen;
}

std::vector<std::chrono::sys_seconds> ShowTest::frame_rate_record_times() const {
    return record_times(program_stderr(), frame_rate_message_end);
}

void ShowTest::expect_show_goes_on_to(const SceneStretch& later, std::chrono::system_clock::time_point fault_end) {
    EXPECT_TRUE(shows(later));
    const auto times = frame_rate_record_times();
    const auto second = std::chrono::floor<std::chrono::seconds>(fault_end);
    EXPECT_TRUE(std::any_of(times.begin(), times.end(), [&](auto time) { return time >= second; }))
        << "no frame-rate record after the fault";
    end_with_escape();
}

void ShowTest::end_with_escape() {
    xdotool({"key", "Escape"});
    // Escape waits for the frame being drawn, a few seconds for a bolt or smoke frame.
    expect_clean_exit(60s);
}

}  // namespace zeltra
