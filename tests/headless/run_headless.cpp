// Runs a command with an Xvfb display and a PulseAudio null sink of its own, both stopped when
// the command ends:
//   run_headless PROGRAM [ARGUMENT...]
// The command writes to this program's output, and its exit status is this program's.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: run_headless PROGRAM [ARGUMENT...]\n", stderr);
        return EXIT_FAILURE;
    }
    const zeltra::headless::VirtualDisplay display;
    const zeltra::headless::NullSoundServer sound;
    zeltra::headless::ProcessOptions options;
    options.arguments.assign(argv + 1, argv + argc);
    options.environment_changes = display.environment();
    for (const auto& change : sound.environment()) options.environment_changes.push_back(change);
    options.stdout_path = "";
    options.stderr_path = "";
    zeltra::headless::ChildProcess command(options);
    // Past this the command is stopped rather than left running after a test's time-out. It gets
    // time to end what it started (run_wine.sh its Wine prefix) before it is killed.
    const auto status = command.wait_for_exit(std::chrono::minutes(10));
    if (status) return *status;
    std::fputs("run_headless: the command did not end within 10 minutes\n", stderr);
    command.send_signal(SIGTERM);
    command.wait_for_exit(std::chrono::seconds(30));
    return EXIT_FAILURE;
}
