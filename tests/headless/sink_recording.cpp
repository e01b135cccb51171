/*
 * Records the sink's monitor through a parec child process that writes raw 32-bit float stereo
 * into a file at the sink's rate. The constructor blocks until the server reports a recording, and
 * stop() ends the child and turns the file back into interleaved samples.
 */
#include "headless/sink_recording.hpp"

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace zeltra::headless {

SinkRecording::SinkRecording(const NullSoundServer& server, std::string path)
    : path_(std::move(path)), rate_(server.sink_rate()) {
    ProcessOptions options;
    options.arguments = {"parec", "-d", "demo_sink.monitor", "--format=float32le",
                         "--rate=" + std::to_string(rate_), "--channels=2"};
    options.environment_changes = server.environment();
    options.stdout_path = path_;
    recorder_ = std::make_unique<ChildProcess>(options);
    // Recording from the moment this returns: a busy machine takes seconds to connect parec.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!server.has_recording()) {
        // Gives up at once when parec has exited rather than waiting out the deadline, since a
        // dead recorder will never show up on the server.
        if (!recorder_->running() || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("parec did not start recording the sink");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::vector<float> SinkRecording::stop() {
    recorder_->terminate();
    const std::string bytes = read_file(path_);
    // Rounds down to whole stereo frames: 28 bytes give 7 floats, kept as 6, so a half-written
    // last frame is dropped.
    std::vector<float> samples(bytes.size() / sizeof(float) / 2 * 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace zeltra::headless
