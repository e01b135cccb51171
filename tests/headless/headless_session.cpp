/*
 * Starts the Xvfb and PulseAudio servers a headless test runs against, each as a ChildProcess
 * owned by its object, and asks the sound server about its state through pactl. VirtualDisplay
 * learns its display number from a pipe that Xvfb writes to. NullSoundServer waits for its socket
 * to appear in a private runtime folder. pause and resume stop and continue a server with SIGSTOP
 * and SIGCONT, and every pactl query passes environment() so that it reaches this server and no
 * other.
 */
#include "headless/headless_session.hpp"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace zeltra::headless {

VirtualDisplay::VirtualDisplay() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
    // Xvfb picks a free display itself and writes its number to the descriptor. A white root
    // window tells a screen the program cleared from one it never drew on.
    ProcessOptions options;
    options.arguments = {"Xvfb", "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", "1920x1080x24",
                         "-nolisten", "tcp", "-wr"};
    // The write end must stay open across the spawn, as Xvfb is given it by number.
    options.inherited_descriptors = {pipe_ends[1]};
    server_ = std::make_unique<ChildProcess>(options);
    // The parent closes its own copy of the write end, so read sees end of file if Xvfb exits
    // without writing.
    close(pipe_ends[1]);
    std::string number;
    char c = 0;
    while (read(pipe_ends[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(pipe_ends[0]);
    // An empty number means the pipe closed, or gave a newline, before any digit.
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

void VirtualDisplay::pause() { server_->send_signal(SIGSTOP); }

void VirtualDisplay::resume() { server_->send_signal(SIGCONT); }

NullSoundServer::NullSoundServer(std::optional<std::uint32_t> sink_rate) {
    char folder_template[] = "/tmp/zeltra-pulse-XXXXXX";
    // mkdtemp creates the folder and rewrites the template in place; runtime_dir_ copies the
    // resulting path.
    runtime_dir_ = mkdtemp(folder_template);
    // Its own description, as SDL finds the default sink by it.
    std::string sink = "--load=module-null-sink sink_name=demo_sink sink_properties=device.description=demo_sink";
    // In floats, so the monitor hears the clients' samples unrounded.
    if (sink_rate) sink += " format=float32le rate=" + std::to_string(*sink_rate);
    ProcessOptions options;
    options.arguments = {"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--system=false", sink,
                         "--load=module-native-protocol-unix"};
    // The server gets the same XDG_RUNTIME_DIR as its clients, so it places its socket where they
    // look.
    options.environment_changes = environment();
    server_ = std::make_unique<ChildProcess>(options);
    // The server is ready once its native socket exists; the constructor throws if the server
    // exits first or 20 seconds pass without the socket.
    const auto socket = std::filesystem::path(runtime_dir_) / "pulse" / "native";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(socket)) {
        if (!server_->running() || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("pulseaudio did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

NullSoundServer::~NullSoundServer() {
    // The server is stopped before its folder is removed.
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(runtime_dir_, ignored);
}

void NullSoundServer::pause() { server_->send_signal(SIGSTOP); }

void NullSoundServer::resume() { server_->send_signal(SIGCONT); }

void NullSoundServer::stop() {
    server_->send_signal(SIGKILL);
    server_->wait_for_exit(std::chrono::seconds(5));
}

std::string NullSoundServer::streams() const {
    int status = -1;
    // Empty output means no playback streams, which is how has_stream reads it.
    auto streams = run_and_capture({"pactl", "list", "short", "sink-inputs"}, &status, environment());
    if (status != 0) throw std::runtime_error("pactl cannot list the sound server's streams");
    return streams;
}

bool NullSoundServer::has_recording() const {
    int status = -1;
    const auto recordings = run_and_capture({"pactl", "list", "short", "source-outputs"}, &status, environment());
    if (status != 0) throw std::runtime_error("pactl cannot list the sound server's recordings");
    return !recordings.empty();
}

std::uint32_t NullSoundServer::sink_rate() const {
    int status = -1;
    // Each line: index, name, driver, sample format, channels and rate ("float32le 2ch 96000Hz"), state.
    const auto sinks = run_and_capture({"pactl", "list", "short", "sinks"}, &status, environment());
    // Only the first "Hz" in the output is read: in "... float32le 2ch 96000Hz ..." hertz points
    // at "Hz" and rate_start at the space before 96000, and stoul parses the 5 characters between
    // them.
    const auto hertz = sinks.find("Hz");
    const auto rate_start = sinks.rfind(' ', hertz);
    if (status != 0 || hertz == std::string::npos || rate_start == std::string::npos) {
        throw std::runtime_error("pactl cannot tell the sink's rate: " + sinks);
    }
    return static_cast<std::uint32_t>(std::stoul(sinks.substr(rate_start + 1, hertz - rate_start - 1)));
}

// Points clients at this server's socket and SDL at its PulseAudio driver.
std::vector<std::string> NullSoundServer::environment() const {
    return {"XDG_RUNTIME_DIR=" + runtime_dir_, "PULSE_SERVER=unix:" + runtime_dir_ + "/pulse/native",
            "SDL_AUDIODRIVER=pulseaudio"};
}

}  // namespace zeltra::headless
