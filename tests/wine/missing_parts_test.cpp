// What a user meets when the program lacks a part of what it needs: on Windows Dawn's DLL or
// the Visual C++ runtime that DLL needs, on both platforms a Vulkan driver. The program itself must name what is
// missing and what to install, and, on a console that closes with it (a start from Explorer),
// keep the message until the user has read it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/program_fixture.hpp"
#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"
#include "wine/windows_output.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path built_program = ZELTRA_WINDOWS_PROGRAM;
const std::string runtime_advice =
    "missing: webgpu_wrapper.dll needs the Microsoft Visual C++ 2015-2022 Redistributable (x64); install it from "
    "https://aka.ms/vs/17/release/vc_redist.x64.exe\n    at src/gpu/dawn_library_windows.cpp:";

// A copy of the program in a folder of its own, with libxmp's DLL but without Dawn's.
std::filesystem::path program_without_dawn(const std::string& name) {
    const auto folder = artefacts_folder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* file : {"zeltra_demo.exe", "libxmp.dll"}) {
        std::filesystem::copy_file(built_program.parent_path() / file, folder / file);
    }
    return folder / "zeltra_demo.exe";
}

std::string without_dawn_message(const std::filesystem::path& program) {
    return "fatal error: webgpu_wrapper.dll is missing from " + windows_path(program.parent_path()) +
           ": it comes with zeltra_demo.exe; unpack the whole release into one folder and run the program there\n"
           "    at src/gpu/dawn_library_windows.cpp:";
}

class MissingPartTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(built_program)) << built_program << " is missing: run scripts/build-windows.sh";
    }

    // Runs `program` under Wine with `console` ("" for none, "own" or "shared") and Wine's DLL
    // overrides `overrides`; its standard error goes to the artefacts folder under `name`.
    void start(const std::string& name, const std::filesystem::path& program, const std::string& console,
               const std::string& overrides) {
        std::vector<std::string> command{ZELTRA_RUN_WINE};
        if (!console.empty()) command.push_back("--console=" + console);
        command.push_back(program.string());
        run(name, command, {"WINEDLLOVERRIDES=" + overrides});
    }

    void run(const std::string& name, const std::vector<std::string>& command, std::vector<std::string> environment) {
        std::filesystem::create_directories(artefacts_folder());
        stderr_path_ = (artefacts_folder() / (name + ".stderr")).string();
        headless::ProcessOptions options;
        options.arguments = command;
        for (const auto& change : display_.environment()) environment.push_back(change);
        for (const auto& change : sound_.environment()) environment.push_back(change);
        options.environment_changes = environment;
        options.stderr_path = stderr_path_;
        program_ = std::make_unique<headless::ChildProcess>(options);
    }

    std::string program_stderr() const { return unix_lines(headless::read_file(stderr_path_)); }

    // The first of the display's windows whose title matches `pattern`; empty if none.
    std::string window_named(const std::string& pattern, bool visible_only = false) {
        std::vector<std::string> arguments{"xdotool", "search"};
        if (visible_only) arguments.push_back("--onlyvisible");
        arguments.insert(arguments.end(), {"--name", pattern});
        const auto found = headless::run_and_capture(arguments, nullptr, display_.environment());
        return found.substr(0, found.find('\n'));
    }

    // The console, once the program shows its message there and waits: its title says so.
    std::string wait_for_stopped_console(std::chrono::seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline && program_->running()) {
            const auto found = window_named("^zeltra demo stopped$");
            if (!found.empty()) return found;
            std::this_thread::sleep_for(500ms);
        }
        return {};
    }

    void press_enter_in(const std::string& window) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"xdotool", "windowfocus", "--sync", window}, {"xdotool", "key", "Return"}}) {
            int status = -1;
            headless::run_and_capture(command, &status, display_.environment());
            EXPECT_EQ(status, 0) << command[1] << " failed";
        }
    }

    headless::VirtualDisplay display_;
    headless::NullSoundServer sound_;
    std::unique_ptr<headless::ChildProcess> program_;
    std::string stderr_path_;
};

TEST_F(MissingPartTest, WithoutDawnsDllSaysWhereItBelongs) {
    const auto program = program_without_dawn("without_dawn");
    start("without_dawn", program, "", "");
    EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << program_stderr();
    expect_in_order(program_stderr(), {without_dawn_message(program)});
}

// Each file of the runtime that Wine leaves out must be named, and only those.
TEST_F(MissingPartTest, WithoutTheVisualCppRuntimeNamesItsMissingFilesAndTheInstaller) {
    const struct {
        const char* overrides;
        const char* named;
    } cases[] = {{"vcruntime140,vcruntime140_1,msvcp140=d", "VCRUNTIME140.dll, VCRUNTIME140_1.dll and MSVCP140.dll are "},
                 {"vcruntime140_1=d", "VCRUNTIME140_1.dll is "}};
    for (const auto& missing : cases) {
        SCOPED_TRACE(missing.overrides);
        start("without_runtime", built_program, "", missing.overrides);
        EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << program_stderr();
        expect_in_order(program_stderr(), {std::string("fatal error: ") + missing.named + runtime_advice});
    }
}

// On both platforms: under Wine without its vulkan-1.dll, on Linux with every Vulkan driver left
// out by the Vulkan loader.
TEST_F(MissingPartTest, WithoutVulkanSaysAGpuDriverWithVulkanIsNeeded) {
    for (const bool windows : {true, false}) {
        SCOPED_TRACE(windows ? "Windows" : "Linux");
        if (windows) {
            start("without_vulkan", built_program, "", "vulkan-1=d");
        } else {
            run("linux_without_vulkan", {ZELTRA_PROGRAM}, {"VK_LOADER_DRIVERS_DISABLE=*"});
        }
        EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << program_stderr();
        expect_in_order(program_stderr(), {"fatal error: no Vulkan adapter can present to the window (",
                                           "): the program needs a GPU driver with Vulkan support\n"
                                           "    at src/app/app_state.cpp:"});
    }
}

// Started from Explorer: the console is the program's own and closes with it. The window, which
// would cover the console, goes; the message stays until Enter.
TEST_F(MissingPartTest, OnAConsoleOfItsOwnHidesTheWindowAndWaitsForEnter) {
    start("own_console", built_program, "own", "vulkan-1=d");
    const auto console = wait_for_stopped_console(180s);
    ASSERT_FALSE(console.empty()) << "the program ended, or never stopped, without waiting";
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(program_->running()) << "it must wait for the user";
    EXPECT_TRUE(window_named("^zeltra demo$", true).empty()) << "the program's window still covers the console";
    press_enter_in(console);
    EXPECT_EQ(program_->wait_for_exit(60s), std::optional<int>(1));
}

// Started from a terminal, here cmd.exe in a console, the message stays in the terminal.
TEST_F(MissingPartTest, OnATerminalsConsoleEndsAtOnce) {
    start("shared_console", program_without_dawn("shared_console"), "shared", "");
    EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << "it must not wait on a terminal";
    EXPECT_TRUE(window_named("^zeltra demo stopped$").empty());
}

}  // namespace
}  // namespace zeltra
