#pragma once
// The real program, run headless: its own Xvfb display, a PulseAudio null sink and lavapipe.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"
#include "headless/screenshot.hpp"

namespace zeltra {

// Where the tests leave the program's output and their screenshots.
std::filesystem::path artefacts_folder();

// Each of `needles` appears in `text`, in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& needles);

class ProgramTest : public testing::Test {
protected:
    // The sound server's sink runs at `sink_rate` where one is given.
    explicit ProgramTest(std::optional<std::uint32_t> sink_rate = std::nullopt);

    // Starts the program with `environment` added and waits until its window is mapped; its
    // output goes to the artefacts folder under `name`.
    void start(const std::string& name, std::vector<std::string> environment);

    // Runs xdotool on the test's display; a failure of its own fails the test.
    std::string xdotool(std::vector<std::string> arguments);

    // The screen as a PNG in the artefacts folder; its path.
    std::string screenshot(const std::string& name);

    std::string program_stderr() const { return headless::read_file(stderr_path_); }
    const std::string& program_stderr_path() const { return stderr_path_; }
    std::string program_stdout() const { return headless::read_file(stdout_path_); }

    // The show opens on a blank picture and lights its first slide when the music reaches
    // order 0, row 24, about three seconds in: the screen once it shows that, or at `timeout`;
    // the last screenshot is `name`. It returns with the music held, and the show on that slide,
    // until let_music_play().
    headless::PixelStatistics wait_for_first_slide(const std::string& name, std::chrono::seconds timeout);
    void let_music_play() { sound_.resume(); }

    // The program's exit within `timeout`: status 0, and no error of its own, of the GPU or of
    // the X server on standard error.
    void expect_clean_exit(std::chrono::seconds timeout);

    headless::VirtualDisplay display_;
    headless::NullSoundServer sound_;
    std::vector<std::string> command_;  // the program and what runs it, if anything
    std::unique_ptr<headless::ChildProcess> program_;
    std::string window_;  // its X id in decimal, empty if it never appeared

private:
    std::string wait_for_window();
    std::string run_xdotool(std::vector<std::string> arguments, int& status);

    std::string stdout_path_;
    std::string stderr_path_;
};

}  // namespace zeltra
