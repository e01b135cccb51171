#pragma once
// What a null sink recorded of the program against the music rendered offline from its start:
// how much of the recording is the music, and what lies above the player's Nyquist frequency.
#include <cstdint>
#include <span>

#include "headless/sound_match.hpp"

namespace zeltra::testing {

// The program's buffers last 5.3 ms at every device rate (256 frames at 48 kHz, 1024 at 192 kHz),
// and PulseAudio gives its stream as short a latency: on a machine as busy as the test command
// makes it, the stream runs dry and the null sink plays silence in the gaps (about 100 to 140 in
// 7 s at 48 and 192 kHz alike at a load average of 40-55 on 8 cores, bench/audio/sound_gaps),
// which cuts the recording into pieces too short to match. Users' machines are not that busy. In
// the program's environment, this gives its stream a latency the tests' machine can keep.
inline constexpr const char* sound_server_latency = "PULSE_LATENCY_MSEC=500";

// Windows of the recording must correlate this well with the render to match.
inline constexpr double heard_music_correlation = 0.99;

// The top of the audible band, which the music carries at 48 kHz and a 32 kHz render loses.
inline constexpr double top_band_low_hertz = 17000.0;
inline constexpr double top_band_high_hertz = 23000.0;

struct HeardMusic {
    headless::RecordingMatch match;
    // Of the longest gap-free run of matched windows, against the rest of its spectrum; the top
    // band also of the offline render over the same stretch of the music.
    double above_render_nyquist_db = 0.0;
    double top_band_db = 0.0;
    double render_top_band_db = 0.0;
};

// `recording`: stereo frames at `sink_rate`, made while the program had played at most
// `played_seconds` of the music; the program renders it at `render_rate`.
HeardMusic hear_music(std::span<const float> recording, std::uint32_t sink_rate, std::uint32_t render_rate,
                      double played_seconds);

}  // namespace zeltra::testing
