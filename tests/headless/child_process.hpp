#pragma once
// A process started by a test, with its output in files; the test stops only what it started.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zeltra::headless {

struct ProcessOptions {
    std::vector<std::string> arguments;  // the first is the program, looked up in PATH
    std::vector<std::string> environment_changes;  // "NAME=value" added to the test's environment
    std::string stdout_path = "/dev/null";  // empty: the test's own
    std::string stderr_path = "/dev/null";  // empty: the test's own
    std::vector<int> inherited_descriptors;  // kept open in the child
};

class ChildProcess {
public:
    explicit ChildProcess(const ProcessOptions& options);
    ~ChildProcess();  // terminates the process if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status, or nothing if the process is still running after `timeout`.
    // A process ended by a signal gives 128 + the signal number.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
    void send_signal(int signal_number);  // nothing once the process has ended
    void terminate();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a command to its end and returns its standard output; the exit status goes to `status`.
std::string run_and_capture(const std::vector<std::string>& arguments, int* status = nullptr,
                            const std::vector<std::string>& environment_changes = {});

std::string read_file(const std::string& path);

}  // namespace zeltra::headless
