#include "headless/sink_recording.hpp"

#include <cmath>
#include <cstring>
#include <vector>

namespace zeltra::headless {

SinkRecording::SinkRecording(const NullSoundServer& server, std::string path) : path_(std::move(path)) {
    ProcessOptions options;
    options.arguments = {"parec", "-d", "demo_sink.monitor", "--format=float32le", "--rate=48000", "--channels=2"};
    options.environment_changes = server.environment();
    options.stdout_path = path_;
    recorder_ = std::make_unique<ChildProcess>(options);
}

double SinkRecording::stop_and_measure() {
    recorder_->terminate();
    const std::string bytes = read_file(path_);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    double sum = 0.0;
    for (const float sample : samples) sum += double{sample} * sample;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace zeltra::headless
