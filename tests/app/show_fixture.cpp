#include "app/show_fixture.hpp"

#include <fmt/format.h>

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

testing::AssertionResult ShowTest::shows(const SceneStretch& stretch) {
    const auto look_name = name_of(stretch.look);
    const auto shot_name = fmt::format("{}-{}-{:.0f}s", name_, look_name, stretch.from);
    const auto give_up = at_music(stretch.until) + slow_frame_allowance;
    std::string seen;
    wait_for_music(stretch.from);
    for (;;) {
        const double taken_at = music_seconds();
        const ScreenLook look = look_of(headless::read_rgb_png(screenshot(shot_name)));
        if (look == stretch.look) return testing::AssertionSuccess();
        seen += fmt::format(" {} at {:.1f} s,", name_of(look), taken_at);
        if (!program_->running()) return testing::AssertionFailure() << "the program ended;" << seen;
        if (Clock::now() > give_up) {
            return testing::AssertionFailure() << "no screenshot showed " << look_name << " from " << stretch.from
                                               << " s of music to " << stretch.until << " s and "
                                               << slow_frame_allowance.count() << " s more; seen:" << seen;
        }
        std::this_thread::sleep_for(1s);
    }
}

std::vector<std::chrono::sys_seconds> ShowTest::frame_rate_record_times() const {
    return record_times(program_stderr(), frame_rate_message_end);
}

}  // namespace zeltra
