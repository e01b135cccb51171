// The Windows program under Wine, headless like the Linux one: its own Xvfb display, PulseAudio
// null sink, lavapipe, and a Wine prefix of its own; as built, and as a user has it, unpacked
// from the release's zip into an empty folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/credits.hpp"
#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"
#include "headless/sink_recording.hpp"
#include "headless/window_close.hpp"
#include "resources/embedded_dir.hpp"
#include "support/srgb_encoding.hpp"
#include "texture/image_decoding.hpp"
#include "wine/unpacked_release.hpp"
#include "wine/windows_output.hpp"
#include "music/heard_music.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;
using test::linear_to_srgb8;
using test::srgb_to_linear;

// The first slide, the title on transparency, rises out of black: the final pass lowers it by
// 1 / t in linear light, t the seconds it has shown, and blends it by its own alpha over the
// surface's older frame. Where it is clear the screen stays black; where it is opaque the screen
// is the slide through one gain and offset in linear light once the offset has fallen below its
// darkest parts (before that they are clipped to black). A black or white window, another slide,
// or the slide scaled or moved fails one of the two. Empty when the screen is that slide, else
// what differs.
std::string first_slide_mismatch(const headless::RgbImage& screen) {
    const EmbeddedEntry& first = find_dir("slides")->entries.front();
    const auto slide = decode_image(first.contents).value_or_stop();
    if (screen.width != slide.width || screen.height != slide.height) {
        return "the screen is " + std::to_string(screen.width) + " x " + std::to_string(screen.height);
    }
    const std::size_t pixels = std::size_t{slide.width} * slide.height;
    const auto alpha = [&](std::size_t i) { return slide.rgba[4 * i + 3]; };
    const auto shown = [&](std::size_t i, std::size_t c) { return int{screen.samples[3 * i + c]}; };
    const auto drawn = [&](std::size_t i, std::size_t c) { return srgb_to_linear(slide.rgba[4 * i + c] / 255.0); };

    std::size_t lit_where_clear = 0;
    double count = 0, sum_x = 0, sum_y = 0, sum_xx = 0, sum_xy = 0;  // least squares over the opaque samples
    for (std::size_t i = 0; i < pixels; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (alpha(i) == 0) lit_where_clear += shown(i, c) > 2;
            if (alpha(i) != 255) continue;
            const double x = drawn(i, c), y = srgb_to_linear(shown(i, c) / 255.0);
            count += 1, sum_x += x, sum_y += y, sum_xx += x * x, sum_xy += x * y;
        }
    }
    std::ostringstream mismatch;
    if (lit_where_clear > 0) mismatch << lit_where_clear << " samples lit where " << first.path << " is clear; ";
    if (count == 0) {
        mismatch << first.path << " has no opaque pixel";
        return mismatch.str();
    }
    const double gain = (count * sum_xy - sum_x * sum_y) / (count * sum_xx - sum_x * sum_x);
    const double offset = (sum_y - gain * sum_x) / count;
    if (gain <= 0.2) mismatch << "the title hardly lit; ";
    std::size_t differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        if (alpha(i) != 255) continue;
        int difference = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            difference = std::max(difference, std::abs(shown(i, c) - linear_to_srgb8(gain * drawn(i, c) + offset)));
        }
        differing += difference > 2;
        largest = std::max(largest, difference);
    }
    if (differing > 0) {
        mismatch << "where " << first.path << " is opaque the screen is not it through gain " << gain << " and offset "
                 << offset << ": " << differing << " pixels differ by more than 2, by up to " << largest;
    }
    return mismatch.str();
}

class WindowsProgramTest : public ProgramTest {
protected:
    void SetUp() override { run_program(ZELTRA_WINDOWS_PROGRAM); }

    void run_program(const std::filesystem::path& program) {
        ASSERT_TRUE(std::filesystem::exists(program)) << program << " is missing: run scripts/build-windows.sh";
        command_ = {ZELTRA_RUN_WINE, program.string()};
    }
};

// "built" runs the program in the build; "released" runs it unpacked from the release's zip.
class WindowsProgramCopyTest : public WindowsProgramTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "built") return WindowsProgramTest::SetUp();
        const auto release = unpack_release(artefacts_folder() / "windows_release");
        ASSERT_FALSE(release.empty());
        run_program(release / "zeltra_demo.exe");
    }

    std::string named(const std::string& name) const { return name + "_" + GetParam(); }
};

TEST_P(WindowsProgramCopyTest, PrintsCreditsLogsStartUpShowsTheFirstSlidePlaysAndEndsOnEscape) {
    start(named("windows_escape"), {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never", testing::sound_server_latency});
    ASSERT_FALSE(window_.empty());
    EXPECT_TRUE(unix_lines(program_stdout()).starts_with(CREDITS_TEXT)) << program_stdout();
    const auto geometry = xdotool({"getwindowgeometry", window_});
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 1920x1080"), std::string::npos) << geometry;

    headless::SinkRecording recording(sound_, (artefacts_folder() / (named("windows_sound") + ".raw")).string());
    const auto shown = wait_for_first_slide(named("windows_show"), 300s);
    EXPECT_TRUE(is_lit(shown)) << "mean " << shown.mean << ", " << shown.non_black_count << " pixels not black";
    // Lit, the title may still be clipped in a frame drawn as it came in; with the music held,
    // the slide stays for a few more looks.
    const auto show = (artefacts_folder() / (named("windows_show") + ".png")).string();
    std::string mismatch = first_slide_mismatch(headless::read_rgb_png(show));
    for (const auto until = std::chrono::steady_clock::now() + 5s;
         !mismatch.empty() && std::chrono::steady_clock::now() < until;) {
        screenshot(named("windows_show"));
        mismatch = first_slide_mismatch(headless::read_rgb_png(show));
    }
    EXPECT_EQ(mismatch, "");
    let_music_play();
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
    // Read between frames, which Wine on a busy machine draws seconds apart.
    expect_clean_exit(300s);
    EXPECT_EQ(unix_lines(program_stdout()), CREDITS_TEXT) << "nothing but the credits goes to standard output";
    expect_in_order(unix_lines(program_stderr()),
                    {" INFO  zeltra_demo] hello world!", " INFO  zeltra_demo] Setting up the GPU",
                     " INFO  zeltra_demo] Adapter ", " INFO  zeltra_demo] Surface formats",
                     " INFO  zeltra_demo::demo] loading slides/0.png", " frames per second\n"});
}

INSTANTIATE_TEST_SUITE_P(WindowsProgram, WindowsProgramCopyTest, ::testing::Values("built", "released"));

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
