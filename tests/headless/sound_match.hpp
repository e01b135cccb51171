#pragma once
// Whether a recording of the program's sound is the music it should play: the recording is cut
// into windows, each found in an offline render of the music by cross-correlation. A click,
// silence, noise, swapped sides or the music at the wrong speed match nothing.
// Sounds are stereo frames, left and right interleaved, recording and render at one rate.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zeltra::headless {

struct RecordingMatch {
    double matched_seconds = 0.0;      // of the windows that matched, wherever each lies in the render
    double longest_run_seconds = 0.0;  // of consecutive windows that matched at one offset: no gap, no drift
    std::size_t first_frame = 0;       // of the recording, where that run starts
    std::int64_t render_minus_recording = 0;  // frames, the same for every window of that run
    double worst_correlation = 0.0;    // of the windows that matched
    double best_correlation = 0.0;     // of any window, matched or not: tells what failed
};

inline constexpr double match_window_seconds = 0.25;

// A window of `match_window_seconds` matches where its correlation reaches `least_correlation`.
// Where the player fell behind, the sink played silence: the windows around the gap do not match,
// and the music after it lies at another offset.
RecordingMatch match_recording(std::span<const float> recording, std::span<const float> render, double rate,
                               double least_correlation);

// The energy of the sound between `low` and `high` hertz against the energy outside, in dB.
double energy_in_band_db(std::span<const float> sound, double rate, double low, double high);

// The energy of the sound above `frequency` against the energy below it, in dB.
double energy_above_db(std::span<const float> sound, double rate, double frequency);

}  // namespace zeltra::headless
