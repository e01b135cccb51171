/*
 * Checks count_frame, which counts one frame per call and reports only once more than half a
 * second has passed since `window`. A report is twice the count taken before the current frame;
 * the counter then restarts at 1 and `window` moves on by exactly 500 ms.
 */
#include "demo/frame/frame_rate.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace zeltra {
namespace {

using std::chrono::milliseconds;

// Frames 1 to 15 reach 500 ms exactly, so frame 16 at 533 ms reports 15 x 2 = 30; frame 60 at 2000
// ms stays inside the 1500 ms window, leaving three reports.
TEST(FrameRate, ReportsTwiceTheFramesOfEachHalfSecondWindow) {
    const Instant start{};
    Instant window = start;
    std::uint32_t counter = 0;
    std::vector<std::uint32_t> reports;
    // 30 frames a second for two seconds.
    for (int frame = 1; frame <= 60; ++frame) {
        // Integer division gives frame times of 33, 66, 100, ... ms, with frame 30 at exactly
        // 1000.
        if (auto fps = count_frame(window, counter, start + milliseconds(frame * 1000 / 30))) reports.push_back(*fps);
    }
    ASSERT_EQ(reports.size(), 3u);
    for (const auto fps : reports) EXPECT_EQ(fps, 30u);
    EXPECT_EQ(window, start + milliseconds(1500));
}

TEST(FrameRate, CatchesUpAfterAStallHalfASecondPerFrame) {
    const Instant start{};
    Instant window = start;
    std::uint32_t counter = 4;
    const Instant after_stall = start + milliseconds(1600);
    // 1600 ms is past the 500 ms window, so the four earlier frames report 4 x 2.
    EXPECT_EQ(count_frame(window, counter, after_stall), 8u);
    // The window moved by 0.5 s only, so the following frames report again, each a count of 2.
    EXPECT_EQ(count_frame(window, counter, after_stall + milliseconds(10)), 2u);
    EXPECT_EQ(count_frame(window, counter, after_stall + milliseconds(20)), 2u);
    EXPECT_EQ(window, start + milliseconds(1500));
    // By now the window is at 1500 and 1630 is only 130 ms past it.
    EXPECT_EQ(count_frame(window, counter, after_stall + milliseconds(30)), std::nullopt);
    // The counter restarted at 1 on the last report, and this frame adds 1.
    EXPECT_EQ(counter, 2u);
}

TEST(FrameRate, AFirstFrameLateAfterStartReportsZero) {
    Instant window{};
    std::uint32_t counter = 0;
    // 700 ms is past the first window, so the zero earlier frames report 0 x 2.
    EXPECT_EQ(count_frame(window, counter, Instant{} + milliseconds(700)), 0u);
    EXPECT_EQ(counter, 1u);
}

TEST(FrameRate, HalfASecondExactlyIsStillTheSameWindow) {
    Instant window{};
    std::uint32_t counter = 3;
    // The window ends only strictly after 500 ms, so this frame is counted, not reported.
    EXPECT_EQ(count_frame(window, counter, Instant{} + milliseconds(500)), std::nullopt);
    EXPECT_EQ(counter, 4u);
}

}  // namespace
}  // namespace zeltra
