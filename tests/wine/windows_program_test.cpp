// The Windows program under Wine, headless like the Linux one: its own Xvfb display, PulseAudio
// null sink, lavapipe, and a Wine prefix of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/credits.hpp"
#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"
#include "headless/sink_recording.hpp"
#include "headless/window_close.hpp"
#include "music/heard_music.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

// A Windows program's standard streams are in text mode, which ends each line in CR LF.
std::string unix_lines(std::string text) {
    std::erase(text, '\r');
    return text;
}

class WindowsProgramTest : public ProgramTest {
protected:
    WindowsProgramTest() { command_ = {ZELTRA_RUN_WINE, ZELTRA_WINDOWS_PROGRAM}; }

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ZELTRA_WINDOWS_PROGRAM))
            << ZELTRA_WINDOWS_PROGRAM << " is missing: run scripts/build-windows.sh";
    }
};

TEST_F(WindowsProgramTest, PrintsCreditsLogsStartUpLightsTheScreenPlaysAndEndsOnEscape) {
    start("windows_escape", {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never", testing::sound_server_latency});
    ASSERT_FALSE(window_.empty());
    EXPECT_TRUE(unix_lines(program_stdout()).starts_with(CREDITS_TEXT)) << program_stdout();

    headless::SinkRecording recording(sound_, (artefacts_folder() / "windows_sound.raw").string());
    const auto shown = wait_for_first_slide("windows_show", 300s);
    EXPECT_TRUE(is_lit(shown)) << "mean " << shown.mean << ", " << shown.non_black_count << " pixels not black";
    // The music has played for seconds once the first slide shows; a fresh sink may hold back
    // the first stream for up to two.
    std::this_thread::sleep_for(6s);
    const std::vector<float> heard = recording.stop();
    // The music starts after the window appears, so no more of it has played than was recorded;
    // the last seconds are what is compared.
    const double recorded_seconds = static_cast<double>(heard.size() / 2) / recording.rate();
    const std::size_t compared = std::min(heard.size(), static_cast<std::size_t>(8 * recording.rate()) * 2);
    const testing::HeardMusic music = testing::hear_music(std::span(heard).last(compared), recording.rate(),
                                                          recording.rate(), recorded_seconds + 2.0);
    // Wine's buffer runs dry now and then on a busy machine: see tests/wine/CMakeLists.txt.
    EXPECT_GE(music.match.matched_seconds, 0.5)
        << "of the music in the last 8 s of " << recorded_seconds << " s recorded; best window correlation "
        << music.match.best_correlation;

    xdotool({"key", "Escape"});
    expect_clean_exit(60s);
    EXPECT_EQ(unix_lines(program_stdout()), CREDITS_TEXT) << "nothing but the credits goes to standard output";
    expect_in_order(unix_lines(program_stderr()),
                    {" INFO  zeltra_demo] hello world!", " INFO  zeltra_demo] Setting up the GPU",
                     " INFO  zeltra_demo] Adapter ", " INFO  zeltra_demo] Surface formats",
                     " INFO  zeltra_demo::demo] loading slides/0.png", " frames per second\n"});
}

TEST_F(WindowsProgramTest, EndsWithStatusZeroOnACloseRequest) {
    start("windows_close", {});
    ASSERT_FALSE(window_.empty());
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(headless::send_close_request(display_.name(), std::stoul(window_)));
    // Read once start-up is over, which under Wine on a busy machine takes minutes.
    expect_clean_exit(300s);
}

}  // namespace
}  // namespace zeltra
