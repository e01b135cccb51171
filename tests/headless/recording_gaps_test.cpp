// Gaps in recordings drawn a frame per character: '.' silent, 'x' sound on both sides, 'l' sound
// on the left only.
#include "headless/recording_gaps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltra::headless {
namespace {

std::vector<float> recording_of(const std::string& frames) {
    std::vector<float> recording;
    for (const char frame : frames) {
        recording.push_back(frame == '.' ? 0.0f : 0.25f);
        recording.push_back(frame == 'x' ? -0.25f : 0.0f);
    }
    return recording;
}

struct GapCase {
    const char* frames;
    std::size_t least_frames;
    RecordingGaps gaps;
};

TEST(RecordingGaps, CountsSilentRunsBetweenTheSoundsAndFindsTheLongestStretchWithoutOne) {
    for (const GapCase& gap : {GapCase{"", 3, {0, 0, 0, 0}},
                               GapCase{"....", 3, {0, 0, 0, 0}},
                               GapCase{"xxxx", 3, {0, 0, 0, 4}},
                               // Silence before the stream starts and after it ends is no gap.
                               GapCase{"...xx..xxx...", 3, {0, 0, 3, 7}},
                               GapCase{"xx...xxxx....x", 3, {2, 7, 5, 4}},
                               GapCase{"xl.l..xx", 2, {1, 2, 0, 4}},
                               GapCase{"x.x", 1, {1, 1, 0, 1}}}) {
        const RecordingGaps found = find_gaps(recording_of(gap.frames), gap.least_frames);
        EXPECT_EQ(found.count, gap.gaps.count) << gap.frames;
        EXPECT_EQ(found.silent_frames, gap.gaps.silent_frames) << gap.frames;
        EXPECT_EQ(found.longest_gapless_first, gap.gaps.longest_gapless_first) << gap.frames;
        EXPECT_EQ(found.longest_gapless_frames, gap.gaps.longest_gapless_frames) << gap.frames;
    }
}

}  // namespace
}  // namespace zeltra::headless
