#include "headless/sink_recording.hpp"

#include <algorithm>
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
    constexpr std::size_t block = 4800 * 2;  // a tenth of a second of 48 kHz stereo
    double loudest = 0.0;
    for (std::size_t start = 0; start < samples.size(); start += block) {
        const std::size_t end = std::min(samples.size(), start + block);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += double{samples[i]} * samples[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(end - start)));
    }
    return loudest;
}

}  // namespace zeltra::headless
