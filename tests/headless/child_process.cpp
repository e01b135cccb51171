/*
 * Starts a test's child process with posix_spawnp, with standard input from /dev/null and its
 * output sent to files, then polls it with waitpid until it ends. The constructor overlays the
 * requested changes on the test's own environment. The object keeps the reaped status, so later
 * waits, signals and the destructor's terminate never reach a process id that may have been
 * reused. run_and_capture ties these together: it sends standard output to a temporary file, waits
 * up to a minute, then reads the file and removes it.
 */
#include "headless/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace zeltra::headless {

namespace {

// Each entry is keyed by the text before its first '=', so a change replaces the inherited
// variable of the same name; for example a change "PATH=/x" overrides the inherited PATH. The
// std::map also sorts the result by name.
std::vector<std::string> merged_environment(const std::vector<std::string>& changes) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        variables[text.substr(0, text.find('='))] = text;
    }
    for (const auto& change : changes) variables[change.substr(0, change.find('='))] = change;
    std::vector<std::string> merged;
    for (auto& [name, text] : variables) merged.push_back(std::move(text));
    return merged;
}

// The pointers point into texts, which must outlive them and must not be resized; the trailing
// null ends the array, as argv and envp require.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Follows the shell convention: a child killed by SIGTERM (15) gives 143.
int exit_status_of(int wait_status) {
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

}  // namespace

ChildProcess::ChildProcess(const ProcessOptions& options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    for (const auto& [descriptor, path] : {std::pair{STDOUT_FILENO, &options.stdout_path},
                                           std::pair{STDERR_FILENO, &options.stderr_path}}) {
        if (!path->empty()) {
            posix_spawn_file_actions_addopen(&actions, descriptor, path->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
    }
    // Clears close-on-exec so the descriptor survives into the spawned program; the flag stays
    // cleared in this process too.
    for (const int descriptor : options.inherited_descriptors) {
        fcntl(descriptor, F_SETFD, fcntl(descriptor, F_GETFD) & ~FD_CLOEXEC);
    }
    // Copied, since pointers_to hands out writable char* into the strings.
    auto arguments = options.arguments;
    auto environment = merged_environment(options.environment_changes);
    auto argv = pointers_to(arguments);
    auto envp = pointers_to(environment);
    // posix_spawnp returns an error number rather than setting errno, hence strerror(result).
    const int result = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        throw std::runtime_error("cannot start " + options.arguments[0] + ": " + std::strerror(result));
    }
}

ChildProcess::~ChildProcess() { terminate(); }

bool ChildProcess::running() { return !wait_for_exit(std::chrono::milliseconds(0)).has_value(); }

// Polls every 20 ms rather than blocking, so a timeout of zero checks once and returns; EINTR only
// leads to another try. Once status_ is set, later calls return it without calling waitpid again.
std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int wait_status = 0;
        const pid_t result = waitpid(pid_, &wait_status, WNOHANG);
        if (result == pid_) {
            status_ = exit_status_of(wait_status);
        } else if (result < 0 && errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        } else if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

void ChildProcess::send_signal(int signal_number) {
    // Once reaped, the process id may already belong to another process.
    if (!running()) return;
    kill(pid_, signal_number);
}

void ChildProcess::terminate() {
    // Nothing to do once the child is reaped, or when pid_ holds no process.
    if (status_ || pid_ <= 0) return;
    kill(pid_, SIGTERM);
    kill(pid_, SIGCONT);  // a stopped child acts on the TERM only once it runs
    // The child gets up to 5 seconds after SIGTERM, then SIGKILL and another 5 seconds; a child
    // still not reaped after that is left as it is.
    if (!wait_for_exit(std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        wait_for_exit(std::chrono::seconds(5));
    }
}

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::string run_and_capture(const std::vector<std::string>& arguments, int* status,
                            const std::vector<std::string>& environment_changes) {
    // mkstemp replaces the XXXXXX and creates the file; the file is closed at once, since the
    // child reopens the path for writing.
    char path_template[] = "/tmp/zeltra-capture-XXXXXX";
    const int descriptor = mkstemp(path_template);
    close(descriptor);
    ProcessOptions options;
    options.arguments = arguments;
    options.environment_changes = environment_changes;
    options.stdout_path = path_template;
    ChildProcess process(options);
    // A child still running after 60 seconds reports -1; the ChildProcess destructor terminates it
    // when the function returns.
    const auto exit_status = process.wait_for_exit(std::chrono::seconds(60));
    if (status != nullptr) *status = exit_status.value_or(-1);
    auto output = read_file(path_template);
    unlink(path_template);
    return output;
}

}  // namespace zeltra::headless
