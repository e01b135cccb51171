// The stepped clock: step n at exactly n / steps-per-second seconds, however many steps.
#include "demo/timeline/demo_clock.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace zeltra {
namespace {

using std::chrono::nanoseconds;

// Each case advances a fresh clock `step` times and expects now() to be exactly step x 1e9 / rate
// nanoseconds, truncated. At 60 steps/s, step 1 gives 16'666'666. Step 600'001 gives
// 10'000'016'666'666 rather than 600'001 x 16'666'666, so the time is derived from the step count,
// not summed per step.
TEST(SteppedClock, StepNIsAtNOverTheRateToTheNanosecondWithoutDrift) {
    struct Case {
        std::uint32_t steps_per_second;
        std::uint64_t step;
        std::int64_t expected_nanoseconds;
    };
    const Case cases[] = {
        {60, 0, 0},
        {60, 1, 16'666'666},
        {60, 60, 1'000'000'000},
        {60, 61, 1'016'666'666},
        {60, 600'001, 10'000'016'666'666},  // rounding never piles up
        {7, 3, 428'571'428},
        {240, 240 * 3600, 3600'000'000'000},
        {1, 5, 5'000'000'000},
    };
    for (const auto& [rate, step, expected] : cases) {
        SteppedClock clock(rate);
        for (std::uint64_t i = 0; i < step; ++i) clock.advance();
        EXPECT_EQ(clock.step(), step);
        EXPECT_EQ(clock.now() - Instant{}, nanoseconds(expected)) << rate << " steps/s, step " << step;
    }
}

// The source reads the live clock: calls between advances return the same instant. After one
// advance at 30 steps/s the gap is 33'333'333 ns, which seconds_between reports as 0.033333333.
TEST(SteppedClock, StandsStillBetweenStepsAndItsSourceFollowsIt) {
    SteppedClock clock(30);
    const InstantSource source = clock.source();
    const Instant before = source();
    EXPECT_EQ(source(), before);
    clock.advance();
    EXPECT_EQ(source() - before, nanoseconds(33'333'333));
    EXPECT_EQ(seconds_between(before, source()), 0.033333333);
}

}  // namespace
}  // namespace zeltra
