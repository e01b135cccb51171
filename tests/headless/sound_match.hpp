#pragma once
// Whether a recording of the program's sound is the music it should play: the recording is cut
// into windows, each found in an offline render of the music by cross-correlation, and the
// windows that line up with the same span of the render, one after another, are what matched.
// A click, silence, noise, the music at the wrong speed or with a gap matches nothing or less.
// Sounds are stereo frames, left and right interleaved, recording and render at one rate.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zeltra::headless {

struct RecordingMatch {
    double matched_seconds = 0.0;     // the longest run of consecutive windows that matched
    std::size_t first_frame = 0;      // of the recording, where that run starts
    std::int64_t render_minus_recording = 0;  // frames, the same for every window of that run
    double worst_correlation = 0.0;   // of the run's windows
    double best_correlation = 0.0;    // of any window, matched or not: tells what failed
};

inline constexpr double match_window_seconds = 0.5;

// Windows of `match_window_seconds` whose correlation reaches `least_correlation` and whose
// offsets follow each other exactly (no gap, no drift) form a run.
RecordingMatch match_recording(std::span<const float> recording, std::span<const float> render, double rate,
                               double least_correlation);

// The energy of the sound above `frequency` against the energy below it, in dB.
double energy_above_db(std::span<const float> sound, double rate, double frequency);

}  // namespace zeltra::headless
