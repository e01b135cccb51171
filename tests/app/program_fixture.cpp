#include "app/program_fixture.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/screen_look.hpp"

namespace zeltra {

using namespace std::chrono_literals;

std::filesystem::path artefacts_folder() { return std::filesystem::path(ZELTRA_BINARY_DIR) / "artefacts"; }

// Each of `needles` appears in `text`, in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& needles) {
    std::size_t from = 0;
    for (const auto& needle : needles) {
        const auto found = text.find(needle, from);
        ASSERT_NE(found, std::string::npos) << "\"" << needle << "\" missing or out of order in:\n" << text;
        from = found + needle.size();
    }
}

ProgramTest::ProgramTest(std::optional<std::uint32_t> sink_rate) : sound_(sink_rate), command_{ZELTRA_PROGRAM} {}

void ProgramTest::start(const std::string& name, std::vector<std::string> environment) {
    std::filesystem::create_directories(artefacts_folder());
    stdout_path_ = (artefacts_folder() / (name + ".stdout")).string();
    stderr_path_ = (artefacts_folder() / (name + ".stderr")).string();
    for (const auto& change : display_.environment()) environment.push_back(change);
    for (const auto& change : sound_.environment()) environment.push_back(change);
    environment.push_back(std::string("VK_ICD_FILENAMES=") + ZELTRA_SOFTWARE_VULKAN_ICD);
    headless::ProcessOptions options;
    options.arguments = command_;
    options.environment_changes = environment;
    options.stdout_path = stdout_path_;
    options.stderr_path = stderr_path_;
    program_ = std::make_unique<headless::ChildProcess>(options);
    window_ = wait_for_window();
}

// The program's window, found by its title once it is mapped.
std::string ProgramTest::wait_for_window() {
    const auto deadline = std::chrono::steady_clock::now() + 180s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = -1;  // 1 while no window matches
        const auto found = run_xdotool({"search", "--onlyvisible", "--name", "^zeltra demo$"}, status);
        if (!found.empty()) return found.substr(0, found.find('\n'));
        if (!program_->running()) break;
        std::this_thread::sleep_for(200ms);
    }
    int display_status = -1;
    const auto display_size = run_xdotool({"getdisplaygeometry"}, display_status);
    ADD_FAILURE() << "no window named \"zeltra demo\" (the display " << display_.name()
                  << (display_status == 0 ? " answers, " + display_size : std::string(" does not answer\n"))
                  << "); stderr:\n" << program_stderr();
    return {};
}

std::string ProgramTest::run_xdotool(std::vector<std::string> arguments, int& status) {
    arguments.insert(arguments.begin(), "xdotool");
    return headless::run_and_capture(arguments, &status, display_.environment());
}

std::string ProgramTest::xdotool(std::vector<std::string> arguments) {
    int status = -1;
    auto output = run_xdotool(arguments, status);
    std::string command = "xdotool";
    for (const auto& argument : arguments) command += " " + argument;
    EXPECT_EQ(status, 0) << command << " failed";
    return output;
}

std::string ProgramTest::screenshot(const std::string& name) {
    const auto path = (artefacts_folder() / (name + ".png")).string();
    EXPECT_TRUE(headless::save_screenshot(display_.name(), path)) << "screenshot " << path;
    return path;
}

headless::PixelStatistics ProgramTest::wait_for_first_slide(const std::string& name, std::chrono::seconds timeout) {
    // The show follows the music, and the music moves only while the sound server takes it. The
    // server runs in short steps between looks, so the slide's seven seconds cannot pass unseen
    // however late the first frame comes; until the program has drawn at all the steps are
    // shorter still (start-up may be waiting on the server to start the music).
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    headless::RgbImage screen;
    headless::PixelStatistics shown;
    do {
        const bool drawn = std::ranges::any_of(screen.samples, [](std::uint8_t sample) { return sample != 255; });
        sound_.resume();
        std::this_thread::sleep_for(drawn ? 300ms : 50ms);
        sound_.pause();
        std::this_thread::sleep_for(200ms);  // frames started before the pause show an earlier moment
        screen = headless::grab_screen(display_.name());
        shown = headless::pixel_statistics(screen);
    } while (!is_lit(shown) && program_->running() && std::chrono::steady_clock::now() < deadline);
    const auto path = (artefacts_folder() / (name + ".png")).string();
    EXPECT_TRUE(headless::write_rgb_png(screen, path)) << "screenshot " << path;
    return shown;
}

void ProgramTest::expect_clean_exit(std::chrono::seconds timeout) {
    EXPECT_EQ(program_->wait_for_exit(timeout), std::optional<int>(0)) << program_stderr();
    const auto output = program_stderr();
    // Log records at the error level, fatal stops (WebGPU validation errors among them) and
    // Xlib's report of an X error.
    for (const char* sign : {"ERROR", "fatal error", "X Error"}) {
        EXPECT_EQ(output.find(sign), std::string::npos) << "\"" << sign << "\" in:\n" << output;
    }
}

}  // namespace zeltra
