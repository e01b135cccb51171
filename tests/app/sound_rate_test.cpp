// The program plays the music at every common device rate: the default device is a PulseAudio
// null sink at 44.1 to 192 kHz, and its monitor, recorded at the sink's rate, must hold the
// music as rendered offline, its top octave included; above libxmp's highest rate the converter's
// images must stay 60 dB under the music. Built twice: for the Linux program and for the Windows one under Wine, whose
// WASAPI mix rate is the sink's (its PulseAudio driver opens a probe stream that takes the sink's
// rate), so the Windows program sees the same device rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "app/program_fixture.hpp"
#include "audio/case_name.hpp"
#include "audio/holds_within.hpp"
#include "headless/sink_recording.hpp"
#include "music/heard_music.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;
using test::operator<<;

struct SinkRate {
    const char* name;
    std::uint32_t sink;
    std::uint32_t render;  // what the player renders at for that device
};

// Seconds of the music recorded, and how much of it must match (ZELTRA_SOUND_RATE_LEAST_MATCHED,
// by program: see the CMake files).
constexpr auto recorded = 8s;
constexpr double least_matched_seconds = ZELTRA_SOUND_RATE_LEAST_MATCHED;

class SoundRate : public ProgramTest, public ::testing::WithParamInterface<SinkRate> {
protected:
    SoundRate() : ProgramTest(GetParam().sink) { command_ = {ZELTRA_SOUND_RATE_COMMAND}; }
};

TEST_P(SoundRate, PlaysTheMusicAtTheSinksRateAndEndsWithStatusZeroOnEscape) {
    const SinkRate& rate = GetParam();
    // "Linux_SoundRate_96000_Hz" and the like.
    std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
                       rate.name;
    std::replace(name.begin(), name.end(), '/', '_');
    // Without it, at a load average of 50-65, 0.5 to 1.25 s of the 8 matched at 48, 96 and 192 kHz
    // alike: the buffer's 5.3 ms, kept at every rate, is still too short for the test command's load.
    start(name, {testing::sound_server_latency});
    ASSERT_FALSE(window_.empty());
    ASSERT_TRUE(test::holds_within(300s, [&] { return sound_.has_stream() || !program_->running(); }));
    ASSERT_TRUE(program_->running()) << program_stderr();
    // Float frames at the sink's own rate: the server converts nothing. Wine's driver opens and
    // closes a probe stream of its own before the program's.
    const std::string float_stream = "float32le 2ch " + std::to_string(rate.sink) + "Hz";
    std::string streams;
    EXPECT_TRUE(test::holds_within(30s, [&] {
        streams = sound_.streams();
        return streams.find(float_stream) != std::string::npos;
    })) << "streams: " << streams;
    const auto stream_seen = std::chrono::steady_clock::now();

    headless::SinkRecording recording(sound_, (artefacts_folder() / (name + ".raw")).string());
    std::this_thread::sleep_for(recorded);
    const std::vector<float> heard = recording.stop();
    // The music played from before the stream was seen, by however long the look took.
    const double played_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stream_seen).count() + 5.0;
    xdotool({"key", "Escape"});
    expect_clean_exit(120s);

    const testing::HeardMusic music = testing::hear_music(heard, rate.sink, rate.render, played_seconds);
    std::printf("%.2f s of the music matched (%.2f s without a gap) in %.1f s recorded, worst window correlation "
                "%.6f; %.1f dB above %u Hz; %.1f dB at 17-23 kHz (%.1f dB rendered offline)\n",
                music.match.matched_seconds, music.match.longest_run_seconds, static_cast<double>(heard.size() / 2) / rate.sink,
                music.match.worst_correlation, music.above_render_nyquist_db, rate.render / 2, music.top_band_db,
                music.render_top_band_db);
    EXPECT_GE(music.match.matched_seconds, least_matched_seconds)
        << "of " << static_cast<double>(heard.size() / 2) / rate.sink << " s recorded; best window correlation "
        << music.match.best_correlation;
    // A render at a fraction of the device's rate loses the top band: 125 dB under the music at a
    // 64 kHz device rendered at 32 kHz, against 54 dB in the offline render. Measured over the
    // recording's short gap-free stretches it wanders by several dB (10 dB under Wine at 192 kHz,
    // where 1.25 s ran without a gap), so the margin is wide but far inside the loss.
    EXPECT_GT(music.top_band_db, music.render_top_band_db - 20.0) << "the 17-23 kHz band against the rest, in dB";
    if (rate.render != rate.sink) {
        EXPECT_LT(music.above_render_nyquist_db, -60.0) << "energy above " << rate.render / 2 << " Hz against below";
    }
}

INSTANTIATE_TEST_SUITE_P(ZELTRA_SOUND_RATE_PROGRAM, SoundRate,
                         ::testing::Values(SinkRate{"44100_Hz", 44100, 44100}, SinkRate{"48000_Hz", 48000, 48000},
                                           SinkRate{"64000_Hz", 64000, 48000}, SinkRate{"88200_Hz", 88200, 48000},
                                           SinkRate{"96000_Hz", 96000, 48000}, SinkRate{"192000_Hz", 192000, 48000}),
                         test::CaseName{});

}  // namespace
}  // namespace zeltra
