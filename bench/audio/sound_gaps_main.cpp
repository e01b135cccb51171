// What a null sink hears of a program playing the music at one device rate: the gaps where the
// program's stream ran dry, PulseAudio's buffer latency for that stream, and the level of the
// music's top band in the longest stretch without a gap.
//   sound_gaps RATE SECONDS PROGRAM [ARGUMENT...]
// The program runs with a display and a sound server of its own and the caller's environment
// (VK_ICD_FILENAMES for a machine without a GPU; PULSE_LATENCY_MSEC only where the caller sets
// it); SECONDS of the sink are recorded from when its stream appears, then the program is ended.
// Prints one line of figures and the load average before and after, and leaves the recording in
// sound_gaps_RATE.raw in the current folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"
#include "headless/recording_gaps.hpp"
#include "headless/sink_recording.hpp"
#include "headless/sound_match.hpp"
#include "music/heard_music.hpp"

namespace {

using namespace std::chrono_literals;
using zeltra::headless::NullSoundServer;

// Shorter runs of exact zeros belong to the music (a crossing, a rest's last samples).
constexpr double least_gap_seconds = 0.0005;

std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// PulseAudio's "Buffer Latency" of the first playback stream, in milliseconds; nothing without one.
std::optional<double> buffer_latency_ms(const NullSoundServer& sound) {
    const std::string listing = zeltra::headless::run_and_capture({"pactl", "list", "sink-inputs"}, nullptr, sound.environment());
    const std::string label = "Buffer Latency: ";
    const auto found = listing.find(label);
    if (found == std::string::npos) return std::nullopt;
    return std::strtod(listing.c_str() + found + label.size(), nullptr) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: sound_gaps RATE SECONDS PROGRAM [ARGUMENT...]\n", stderr);
        return EXIT_FAILURE;
    }
    const auto rate = static_cast<std::uint32_t>(std::stoul(argv[1]));
    const double seconds = std::stod(argv[2]);
    const std::string load_before = load_average();

    const zeltra::headless::VirtualDisplay display;
    const NullSoundServer sound(rate);
    zeltra::headless::ProcessOptions options;
    options.arguments.assign(argv + 3, argv + argc);
    options.environment_changes = display.environment();
    for (const auto& change : sound.environment()) options.environment_changes.push_back(change);
    zeltra::headless::ChildProcess program(options);
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (!sound.has_stream()) {
        if (!program.running() || std::chrono::steady_clock::now() > deadline) {
            std::fputs("sound_gaps: the program opened no playback stream within 300 s\n", stderr);
            return EXIT_FAILURE;
        }
        std::this_thread::sleep_for(100ms);
    }

    const std::string path = "sound_gaps_" + std::to_string(rate) + ".raw";
    zeltra::headless::SinkRecording recording(sound, path);
    double least_latency = std::numeric_limits<double>::infinity(), most_latency = 0.0;
    const auto recording_end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < recording_end) {
        if (const auto latency = buffer_latency_ms(sound)) {
            least_latency = std::min(least_latency, *latency);
            most_latency = std::max(most_latency, *latency);
        }
        std::this_thread::sleep_for(250ms);
    }
    const std::vector<float> heard = recording.stop();
    program.terminate();

    const auto least_frames = static_cast<std::size_t>(least_gap_seconds * rate);
    const zeltra::headless::RecordingGaps gaps = zeltra::headless::find_gaps(heard, least_frames);
    const std::span<const float> stretch =
        std::span<const float>(heard).subspan(2 * gaps.longest_gapless_first, 2 * gaps.longest_gapless_frames);
    std::printf("%u Hz: %.2f s recorded, %zu gaps, %.0f ms silent; longest without a gap %.2f s, 17-23 kHz at %.1f dB "
                "there; buffer latency %.2f-%.2f ms; PULSE_LATENCY_MSEC %s; load %s -> %s\n",
                rate, static_cast<double>(heard.size() / 2) / rate, gaps.count,
                1000.0 * static_cast<double>(gaps.silent_frames) / rate,
                static_cast<double>(gaps.longest_gapless_frames) / rate,
                zeltra::headless::energy_in_band_db(stretch, rate, zeltra::testing::top_band_low_hertz,
                                                    zeltra::testing::top_band_high_hertz),
                least_latency, most_latency, std::getenv("PULSE_LATENCY_MSEC") ? std::getenv("PULSE_LATENCY_MSEC") : "unset",
                load_before.c_str(), load_average().c_str());
    return EXIT_SUCCESS;
}
