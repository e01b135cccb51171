#pragma once
// Where a null sink played silence because the stream feeding it ran dry: runs of frames that
// are exactly zero on both sides, between the first and the last sound of the recording (the
// silence before a stream starts is no gap). The music's own rests are never that quiet for
// long: libxmp's mix and the rate converter leave traces of the notes fading out.
// Sounds are stereo frames, left and right interleaved.
#include <cstddef>
#include <span>

namespace zeltra::headless {

struct RecordingGaps {
    std::size_t count = 0;
    std::size_t silent_frames = 0;         // in all the gaps together
    std::size_t longest_gapless_first = 0;  // the frame where the longest stretch without a gap starts
    std::size_t longest_gapless_frames = 0;
};

// Runs of `least_frames` zero frames or more count as gaps; shorter ones belong to the sound.
RecordingGaps find_gaps(std::span<const float> recording, std::size_t least_frames);

}  // namespace zeltra::headless
