/*
 * Checks the progress line's wording: rate is steps over elapsed seconds, and time left is the
 * remaining steps at that rate; zero elapsed gives rate 0 and an unknown time left.
 */
#include "capture/progress_line.hpp"

#include <gtest/gtest.h>

namespace zeltra::capture {
namespace {

TEST(ProgressLine, TellsStepsFramesRateAndTheTimeLeftAtThatRate) {
    // 120 steps in 2 s is 60 steps/s; (9360 - 120) / 60 = 154 s, shown as 2 min 34 s.
    EXPECT_EQ(progress_line({.steps_done = 120, .steps_total = 9360, .frames_written = 12, .elapsed_seconds = 2.0}),
              "step 120 of 9360, 12 frames written, 60.0 steps/s, 2 min 34 s left");
    EXPECT_EQ(progress_line({.steps_done = 0, .steps_total = 10, .frames_written = 0, .elapsed_seconds = 0.0}),
              "step 0 of 10, 0 frames written, 0.0 steps/s, time left unknown");
}

}  // namespace
}  // namespace zeltra::capture
