#include "headless/sink_recording.hpp"

#include <cstring>

namespace zeltra::headless {

SinkRecording::SinkRecording(const NullSoundServer& server, std::string path)
    : path_(std::move(path)), rate_(server.sink_rate()) {
    ProcessOptions options;
    options.arguments = {"parec", "-d", "demo_sink.monitor", "--format=float32le",
                         "--rate=" + std::to_string(rate_), "--channels=2"};
    options.environment_changes = server.environment();
    options.stdout_path = path_;
    recorder_ = std::make_unique<ChildProcess>(options);
}

std::vector<float> SinkRecording::stop() {
    recorder_->terminate();
    const std::string bytes = read_file(path_);
    std::vector<float> samples(bytes.size() / sizeof(float) / 2 * 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace zeltra::headless
