/*
 * Finds the gaps in a stereo recording in one pass over its frames, after trimming the silent
 * frames at each end. Each silent run of least_frames or more counts as a gap and closes the
 * gapless stretch before it, which becomes the longest if it beats the one so far. The stretch
 * after the last gap is closed at the trimmed end.
 */
#include "headless/recording_gaps.hpp"

namespace zeltra::headless {

RecordingGaps find_gaps(std::span<const float> recording, std::size_t least_frames) {
    // An odd trailing sample is ignored.
    const std::size_t frames = recording.size() / 2;
    const auto silent = [&recording](std::size_t frame) {
        return recording[2 * frame] == 0.0f && recording[2 * frame + 1] == 0.0f;
    };
    std::size_t first = 0;
    while (first < frames && silent(first)) ++first;
    std::size_t end = frames;
    while (end > first && silent(end - 1)) --end;

    RecordingGaps gaps;
    std::size_t stretch_first = first;
    const auto close_stretch = [&](std::size_t stretch_end) {
        // Strictly greater, so among stretches of equal length the first one is kept.
        if (stretch_end - stretch_first > gaps.longest_gapless_frames) {
            gaps.longest_gapless_first = stretch_first;
            gaps.longest_gapless_frames = stretch_end - stretch_first;
        }
    };
    for (std::size_t frame = first; frame < end;) {
        if (!silent(frame)) {
            ++frame;
            continue;
        }
        std::size_t run_end = frame;
        while (run_end < end && silent(run_end)) ++run_end;
        // Shorter silent runs stay inside the current stretch; for "x.x" with least_frames 1 the
        // lone silent frame is a gap, leaving two stretches of one frame each.
        if (run_end - frame >= least_frames) {
            ++gaps.count;
            gaps.silent_frames += run_end - frame;
            close_stretch(frame);
            stretch_first = run_end;
        }
        frame = run_end;
    }
    close_stretch(end);
    return gaps;
}

}  // namespace zeltra::headless
