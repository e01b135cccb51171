// The real program, run headless: its own Xvfb display, a PulseAudio null sink and SwiftShader.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/credits.hpp"
#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"
#include "headless/screenshot.hpp"
#include "headless/window_close.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;
using headless::ChildProcess;
using headless::read_file;
using headless::run_and_capture;

const std::filesystem::path artefacts = std::filesystem::path(ZELTRA_BINARY_DIR) / "artefacts";

class ProgramTest : public testing::Test {
protected:
    void start(const std::string& name, std::vector<std::string> environment) {
        std::filesystem::create_directories(artefacts);
        stdout_path_ = (artefacts / (name + ".stdout")).string();
        stderr_path_ = (artefacts / (name + ".stderr")).string();
        for (const auto& change : display_.environment()) environment.push_back(change);
        for (const auto& change : sound_.environment()) environment.push_back(change);
        environment.push_back("VK_ICD_FILENAMES=/usr/lib/chromium/vk_swiftshader_icd.json");
        headless::ProcessOptions options;
        options.arguments = {ZELTRA_PROGRAM};
        options.environment_changes = environment;
        options.stdout_path = stdout_path_;
        options.stderr_path = stderr_path_;
        program_ = std::make_unique<ChildProcess>(options);
        window_ = wait_for_window();
    }

    // The program's window, found by its title once it is mapped.
    std::string wait_for_window() {
        const auto deadline = std::chrono::steady_clock::now() + 180s;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto found = xdotool({"search", "--onlyvisible", "--name", "^zeltra demo$"});
            if (!found.empty()) return found.substr(0, found.find('\n'));
            if (!program_->running()) break;
            std::this_thread::sleep_for(200ms);
        }
        ADD_FAILURE() << "no window named \"zeltra demo\"; stderr:\n" << read_file(stderr_path_);
        return {};
    }

    std::string xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return run_and_capture(arguments, nullptr, display_.environment());
    }

    // The screen as a PNG in the artefacts folder; its path.
    std::string screenshot(const std::string& name) {
        const auto path = (artefacts / (name + ".png")).string();
        EXPECT_TRUE(headless::save_screenshot(display_.name(), path)) << "screenshot " << path;
        return path;
    }

    std::string program_stderr() const { return read_file(stderr_path_); }
    std::string program_stdout() const { return read_file(stdout_path_); }

    headless::VirtualDisplay display_;
    headless::NullSoundServer sound_;
    std::unique_ptr<ChildProcess> program_;
    std::string window_;
    std::string stdout_path_;
    std::string stderr_path_;
};

// A picture drawn by the show: neither the black of a cleared frame nor the white of the
// display's root window, which shows until the window's first frame.
bool is_lit(const headless::PixelStatistics& shown) {
    return shown.non_black_count > shown.pixel_count / 100 && shown.mean < 240.0;
}

// Each of `needles` appears in `text`, in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& needles) {
    std::size_t from = 0;
    for (const auto& needle : needles) {
        const auto found = text.find(needle, from);
        ASSERT_NE(found, std::string::npos) << "\"" << needle << "\" missing or out of order in:\n" << text;
        from = found + needle.size();
    }
}

TEST_F(ProgramTest, PrintsCreditsLogsStartUpCoversTheScreenAndEndsOnEscape) {
    start("escape", {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never"});
    ASSERT_FALSE(window_.empty());
    EXPECT_TRUE(program_stdout().starts_with(CREDITS_TEXT));

    const auto geometry = xdotool({"getwindowgeometry", window_});
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 1920x1080"), std::string::npos) << geometry;

    // The show opens on a blank picture and lights its first slide when the music reaches
    // order 0, row 24, about three seconds in: wait for the window to show it.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    headless::PixelStatistics shown;
    do {
        std::this_thread::sleep_for(2s);
        shown = headless::pixel_statistics(screenshot("show"));
    } while (!is_lit(shown) && program_->running() && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(shown.pixel_count, 1920u * 1080u);
    EXPECT_TRUE(is_lit(shown)) << "mean " << shown.mean << ", " << shown.non_black_count << " pixels not black";
    xdotool({"key", "--window", window_, "a"});
    xdotool({"key", "--window", window_, "space"});
    EXPECT_FALSE(program_->wait_for_exit(2s).has_value()) << "another key must not end the program";

    xdotool({"key", "Escape"});
    EXPECT_EQ(program_->wait_for_exit(20s), std::optional<int>(0)) << program_stderr();
    EXPECT_EQ(program_stdout(), CREDITS_TEXT) << "nothing but the credits goes to standard output";
    expect_in_order(program_stderr(), {" INFO  zeltra_demo] hello world!", " INFO  zeltra_demo] Size ",
                                       " INFO  zeltra_demo] Setting up the GPU",
                                       " INFO  zeltra_demo] Instance ", " INFO  zeltra_demo] Adapter ",
                                       " INFO  zeltra_demo] Limits", " INFO  zeltra_demo] Surface formats",
                                       " INFO  zeltra_demo::demo] loading slides/0.png",
                                       " INFO  zeltra_demo::demo] loading slides/22.jpg",
                                       " frames per second\n"});
    EXPECT_EQ(program_stderr().find("ERROR"), std::string::npos) << program_stderr();
}

TEST_F(ProgramTest, EndsWithStatusZeroOnACloseRequest) {
    start("close", {});
    ASSERT_FALSE(window_.empty());
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(headless::send_close_request(display_.name(), std::stoul(window_)));
    EXPECT_EQ(program_->wait_for_exit(20s), std::optional<int>(0)) << program_stderr();
    EXPECT_EQ(program_stderr().find(" INFO "), std::string::npos) << "no info record without ZELTRA_LOG";
}

}  // namespace
}  // namespace zeltra
