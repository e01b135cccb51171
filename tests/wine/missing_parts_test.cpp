// What a user meets when the program lacks a part of what it needs: on Windows Dawn's DLL or
// the Visual C++ runtime that DLL needs, or libxmp's DLL, missing or wrong; on both platforms a
// Vulkan driver. The program itself must name what is missing and what to do, and, on a console
// that closes with it (a start from Explorer), keep the message until the user has read it.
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
#include "wine/unpacked_release.hpp"
#include "wine/windows_output.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path built_program = ZELTRA_WINDOWS_PROGRAM;
const std::filesystem::path stand_ins = ZELTRA_STAND_INS;
const std::string where_libraries_load = "\n    at src/base/program_libraries_windows.cpp:";
const std::string runtime_advice =
    "missing: webgpu_wrapper.dll needs the Microsoft Visual C++ 2015-2022 Redistributable (x64); install it from "
    "https://aka.ms/vs/17/release/vc_redist.x64.exe" +
    where_libraries_load;
const std::string replace_libxmp =
    "put back the libxmp.dll that came with zeltra_demo.exe, or a 64-bit Windows build of libxmp 4.5 or later "
    "(see notices/libxmp.txt)";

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
           ": it comes with zeltra_demo.exe; unpack the whole release into one folder and run the program there" +
           where_libraries_load;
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

// The release as a user unpacked it, with a DLL taken away or a wrong one put beside the program;
// the program still starts, and names the file and what to do.
TEST_F(MissingPartTest, WithADllOfTheReleaseMissingOrWrongNamesItAndWhatToDo) {
    struct Change {
        const char* name;
        const char* removed;  // from the release's folder, or nullptr
        std::filesystem::path added;  // a stand-in put beside the program, or empty
        // The message in the order said, "{folder}" for the program's folder.
        std::vector<std::string> said;
    };
    const Change changes[] = {
        {"without_libxmp", "libxmp.dll", {}, {"libxmp.dll is missing from {folder}: " + replace_libxmp}},
        {"partial_libxmp", nullptr, stand_ins / "partial_libxmp" / "libxmp.dll",
         {"libxmp.dll in {folder} has no function xmp_",
          ", which zeltra_demo.exe calls: it is not a build the program can use; " + replace_libxmp}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto folder = unpack_release(artefacts_folder() / change.name);
        ASSERT_FALSE(folder.empty());
        if (change.removed != nullptr) std::filesystem::remove(folder / change.removed);
        if (!change.added.empty()) {
            ASSERT_TRUE(std::filesystem::exists(change.added)) << change.added << " is missing: run scripts/build-windows.sh";
            std::filesystem::copy_file(change.added, folder / change.added.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        start(change.name, folder / "zeltra_demo.exe", "", "");
        EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << program_stderr();
        std::vector<std::string> said = change.said;
        for (auto& part : said) {
            if (const auto at = part.find("{folder}"); at != std::string::npos) part.replace(at, 8, windows_path(folder));
        }
        said.front().insert(0, "fatal error: ");
        said.back() += where_libraries_load;
        expect_in_order(program_stderr(), said);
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

// Started where no person can answer its console, it ends at once with its status: with
// CREATE_NO_WINDOW, or on a console of its own with standard error captured by its launcher.
TEST_F(MissingPartTest, WhereNoOneCanAnswerEndsAtOnce) {
    const auto captured = artefacts_folder() / "launched_captured.log";
    const std::vector<std::string> launches[] = {{"no-window"}, {"captured", windows_path(captured)}};
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.front());
        std::filesystem::remove(captured);
        std::vector<std::string> command{ZELTRA_RUN_WINE, (stand_ins / "launcher.exe").string(), launch.front(),
                                         windows_path(built_program)};
        command.insert(command.end(), launch.begin() + 1, launch.end());
        run("launched_" + launch.front(), command, {"WINEDLLOVERRIDES=vulkan-1=d"});
        // A wait for Enter would run into the launcher's limit of 120 s and its status 124.
        EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << program_stderr();
    }
    expect_in_order(unix_lines(headless::read_file(captured.string())),
                    {"fatal error: no Vulkan adapter can present to the window ("});
}

// Started from a terminal, here cmd.exe in a console, the message stays in the terminal.
TEST_F(MissingPartTest, OnATerminalsConsoleEndsAtOnce) {
    start("shared_console", program_without_dawn("shared_console"), "shared", "");
    EXPECT_EQ(program_->wait_for_exit(180s), std::optional<int>(1)) << "it must not wait on a terminal";
}

}  // namespace
}  // namespace zeltra
