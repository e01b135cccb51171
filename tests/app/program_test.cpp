// The real program, run headless: its own Xvfb display, a PulseAudio null sink and lavapipe.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/credits.hpp"
#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"
#include "headless/window_close.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

TEST_F(ProgramTest, PrintsCreditsLogsStartUpCoversTheScreenAndEndsOnEscape) {
    start("escape", {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never"});
    ASSERT_FALSE(window_.empty());
    EXPECT_TRUE(program_stdout().starts_with(CREDITS_TEXT));

    const auto geometry = xdotool({"getwindowgeometry", window_});
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 1920x1080"), std::string::npos) << geometry;

    const auto shown = wait_for_first_slide("show", 300s);
    EXPECT_EQ(shown.pixel_count, 1920u * 1080u);
    EXPECT_TRUE(is_lit(shown)) << "mean " << shown.mean << ", " << shown.non_black_count << " pixels not black";
    let_music_play();
    // Typed like Escape below, through the keyboard the X server fakes.
    xdotool({"key", "a"});
    xdotool({"key", "space"});
    EXPECT_FALSE(program_->wait_for_exit(2s).has_value()) << "another key must not end the program";

    xdotool({"key", "Escape"});
    // Read between frames, which a busy machine draws seconds apart.
    expect_clean_exit(120s);
    EXPECT_EQ(program_stdout(), CREDITS_TEXT) << "nothing but the credits goes to standard output";
    expect_in_order(program_stderr(), {" INFO  zeltra_demo] hello world!", " INFO  zeltra_demo] Size ",
                                       " INFO  zeltra_demo] Setting up the GPU",
                                       " INFO  zeltra_demo] Instance ", " INFO  zeltra_demo] Adapter ",
                                       " INFO  zeltra_demo] Limits", " INFO  zeltra_demo] Surface formats",
                                       " INFO  zeltra_demo::demo] loading slides/0.png",
                                       " INFO  zeltra_demo::demo] loading slides/22.jpg",
                                       " frames per second\n"});
}

TEST_F(ProgramTest, EndsWithStatusZeroOnACloseRequestDuringStartUp) {
    start("close", {});
    ASSERT_FALSE(window_.empty());
    // The window is mapped before the GPU and the demo are set up, and the music starts last.
    ASSERT_TRUE(headless::send_close_request(display_.name(), std::stoul(window_)));
    EXPECT_FALSE(sound_.has_stream()) << "start-up was over before the close request reached the display";
    // The request is read once start-up is over, which on a busy machine takes tens of seconds.
    expect_clean_exit(120s);
    EXPECT_EQ(program_stderr().find(" INFO "), std::string::npos) << "no info record without ZELTRA_LOG";
}

// Where no X server answers, the program must say that it cannot open its event loop rather than
// make a window of some other kind and blame the surface.
TEST(ProgramWithoutDisplayTest, StopsAtTheEventLoopNamingTheWindowSystem) {
    std::filesystem::create_directories(artefacts_folder());
    headless::ProcessOptions options;
    options.arguments = {ZELTRA_PROGRAM};
    options.environment_changes = {"DISPLAY="};
    options.stdout_path = (artefacts_folder() / "no_display.stdout").string();
    options.stderr_path = (artefacts_folder() / "no_display.stderr").string();
    headless::ChildProcess program(options);
    const auto status = program.wait_for_exit(60s);
    const auto output = headless::read_file(options.stderr_path);
    EXPECT_TRUE(status.has_value() && *status != 0) << output;
    EXPECT_TRUE(output.starts_with("fatal error: the event loop cannot be created: x11 not available\n")) << output;
}

}  // namespace
}  // namespace zeltra
