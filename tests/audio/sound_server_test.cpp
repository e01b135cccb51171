// The music through a real sound server: a PulseAudio null sink of a chosen rate and channel
// count is the default device, and its monitor records what the program plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "audio/case_name.hpp"
#include "audio/holds_within.hpp"
#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"

namespace zeltra {
namespace {

using test::holds_within;
using test::operator<<;

using namespace std::chrono_literals;
using headless::ChildProcess;
using headless::run_and_capture;

// One null sink per case: its rate, its channel count and the case name used in artefact file
// names.
struct SinkCase {
    const char* name;
    int rate;
    int channels;
    const char* channel_map;  // the one SDL gives its streams, so nothing is remixed
};

// Passed to the program as its only argument: the seconds it plays before printing its pair and
// exiting.
constexpr double play_seconds = 5.0;

class SoundServer : public ::testing::TestWithParam<SinkCase> {
protected:
    void SetUp() override {
        const SinkCase& sink = GetParam();
        // Recordings and the program's output and errors go under the build tree's artefacts
        // directory, one set of files per case.
        artefacts_ = std::filesystem::path(ZELTRA_BINARY_DIR) / "artefacts";
        std::filesystem::create_directories(artefacts_);
        // SDL finds the default sink by its description, so this one gets its own: the server's
        // first sink is also a "Null Output".
        pactl({"load-module", "module-null-sink", "sink_name=zeltra_check", "sink_properties=device.description=zeltra_check",
               "rate=" + std::to_string(sink.rate), "channels=" + std::to_string(sink.channels),
               std::string("channel_map=") + sink.channel_map});
        // The program opens the default device, so making this sink the default is what sends its
        // stream here.
        pactl({"set-default-sink", "zeltra_check"});
    }

    // Runs pactl against this test's own server, records a failure naming the subcommand on a
    // nonzero exit status, and returns standard output either way.
    std::string pactl(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "pactl");
        int status = -1;
        std::string output = run_and_capture(arguments, &status, server_.environment());
        EXPECT_EQ(status, 0) << "pactl " << arguments[1];
        return output;
    }

    std::string artefact(const std::string& suffix) const {
        return (artefacts_ / (std::string("sound_server_") + GetParam().name + suffix)).string();
    }

    // The program's recorded slots, one float per slot, interleaved by channel.
    std::vector<float> record_program(std::string& stream_format, std::string& program_stderr) {
        const SinkCase& sink = GetParam();
        const std::string capture = artefact(".raw");
        // parec records the sink's monitor in the sink's own rate, channels and map as
        // little-endian floats, writing raw bytes to the capture file.
        ChildProcess recorder({{"parec", "-d", "zeltra_check.monitor", "--format=float32le",
                                "--rate=" + std::to_string(sink.rate), "--channels=" + std::to_string(sink.channels),
                                std::string("--channel-map=") + sink.channel_map, "--latency-msec=20"},
                               server_.environment(),
                               capture,
                               "/dev/null",
                               {}});
        // The program starts only once parec is listed among the server's source outputs, so its
        // first sound is not played before recording begins.
        EXPECT_TRUE(holds_within(30s, [&] {
            return pactl({"list", "source-outputs"}).find("\"parec\"") != std::string::npos;
        })) << "the recorder never connected";
        ChildProcess program({{ZELTRA_PLAY_MUSIC, std::to_string(play_seconds)},
                              server_.environment(),
                              artefact(".stdout"),
                              artefact(".stderr"),
                              {}});
        // Polls until a sink input shows a sample specification and keeps that listing for the
        // format check; the program exiting also ends the wait, so a failed start does not hold it
        // for 30 seconds.
        EXPECT_TRUE(holds_within(30s, [&] {
            stream_format = pactl({"list", "sink-inputs"});
            return stream_format.find("Sample Specification:") != std::string::npos || !program.running();
        })) << "the program's stream never appeared";
        EXPECT_EQ(program.wait_for_exit(30s), 0);
        program_stderr = headless::read_file(artefact(".stderr"));
        // The short wait before stopping the recorder gives it time to write what the sink played
        // last.
        std::this_thread::sleep_for(300ms);
        recorder.terminate();

        // The raw file is read back as floats; integer division drops any trailing bytes that do
        // not make a whole float.
        const std::string bytes = headless::read_file(capture);
        std::vector<float> slots(bytes.size() / sizeof(float));
        std::memcpy(slots.data(), bytes.data(), slots.size() * sizeof(float));
        return slots;
    }

    headless::NullSoundServer server_;
    std::filesystem::path artefacts_;
};

// Root mean square of one channel, stepping through interleaved slots by the channel count; with
// six channels, channel 2 reads slots 2, 8, 14 and so on. An empty recording gives 0 rather than
// dividing by zero.
double rms(const std::vector<float>& slots, int channels, int channel) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < slots.size(); i += static_cast<std::size_t>(channels)) {
        sum += double{slots[i]} * slots[i];
        ++count;
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

TEST_P(SoundServer, PlaysTheMusicAsAFloatStreamAtTheDevicesRateAndChannels) {
    const SinkCase& sink = GetParam();
    std::string stream_format;
    std::string program_stderr;
    const std::vector<float> slots = record_program(stream_format, program_stderr);

    // The stream's own format must already be float32le at the sink's channel count and rate, e.g.
    // "2ch 96000Hz" for the stereo 96 kHz case.
    EXPECT_NE(stream_format.find("Sample Specification: float32le " + std::to_string(sink.channels) + "ch " +
                                 std::to_string(sink.rate) + "Hz"),
              std::string::npos)
        << stream_format;
    EXPECT_EQ(program_stderr.find("fatal"), std::string::npos) << program_stderr;

    // A frame is one slot per channel; five seconds of play should leave over a second's worth
    // even after the slow start below.
    const std::size_t frames = slots.size() / static_cast<std::size_t>(sink.channels);
    // The server takes up to two seconds to start a first stream on a fresh null sink.
    EXPECT_GT(frames, static_cast<std::size_t>(sink.rate)) << "recorded frames";
    // Only the first two channels carry the mix: on the six-channel sinks, channels 2 to 5 must be
    // exactly silent.
    EXPECT_GT(rms(slots, sink.channels, 0), 0.01) << "the first channel is silent";
    for (int channel = 2; channel < sink.channels; ++channel) {
        EXPECT_EQ(rms(slots, sink.channels, channel), 0.0) << "channel " << channel << " carries sound";
    }
    // With two or more channels, over a tenth of the frames must have left and right differing by
    // more than 1e-4; the mono case skips this.
    if (sink.channels >= 2) {
        std::size_t differing = 0;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const std::size_t first = frame * static_cast<std::size_t>(sink.channels);
            if (std::abs(slots[first] - slots[first + 1]) > 1e-4f) ++differing;
        }
        EXPECT_GT(differing, frames / 10) << "left and right hardly differ: the mix's panning is lost";
    }
}

INSTANTIATE_TEST_SUITE_P(Sinks, SoundServer,
                         ::testing::Values(SinkCase{"stereo_48000_Hz", 48000, 2, "front-left,front-right"},
                                           SinkCase{"six_channels_44100_Hz", 44100, 6,
                                                    "front-left,front-right,front-center,lfe,rear-left,rear-right"},
                                           SinkCase{"mono_32000_Hz", 32000, 1, "mono"},
                                           // Faster than the player renders: converted on the way.
                                           SinkCase{"stereo_96000_Hz", 96000, 2, "front-left,front-right"},
                                           SinkCase{"six_channels_192000_Hz", 192000, 6,
                                                    "front-left,front-right,front-center,lfe,rear-left,rear-right"}),
                         test::CaseName{});

}  // namespace
}  // namespace zeltra
