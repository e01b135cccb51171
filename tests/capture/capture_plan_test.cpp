// Which steps the capture runs and writes, and the music each step takes.
#include "capture/capture_plan.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace zeltra::capture {
namespace {

// On an error the failure is recorded, and std::get then throws std::bad_variant_access, which
// ends the test.
CapturePlan plan(CaptureOptions options, double show_end = 150.0) {
    auto planned = plan_capture(options, show_end);
    if (auto* error = std::get_if<OptionError>(&planned)) ADD_FAILURE() << error->message;
    return std::get<CapturePlan>(planned);
}

// Gives --out a value so that the options are complete for plan_capture.
CaptureOptions span(std::optional<double> from, std::optional<double> to, std::uint32_t steps_per_second = 60,
                    std::uint32_t every = 1) {
    CaptureOptions options;
    options.out = "f";
    options.from_seconds = from;
    options.to_seconds = to;
    options.steps_per_second = steps_per_second;
    options.every = every;
    return options;
}

TEST(CapturePlan, WritesEveryNthStepFromTheFirstAtOrAfterFromToTheLastAtOrBeforeTo) {
    struct Case {
        CaptureOptions options;
        std::uint64_t first, last, count;
    };
    // Traces: 150·60 gives steps 0 to 9000, which is 9001 steps. 1.01·10 = 10.1 rounds up to 11.
    // 20.9·30 = 627 is the last step run, while writing every 30th step from 300 gives 300…600,
    // which is 11 steps.
    const Case cases[] = {
        {span({}, {}), 0, 9000, 9001},  // the whole show to its end, at 60 steps a second
        {span(0.1, 0.2, 30), 3, 6, 4},  // decimals land on their steps
        {span(1.01, 2.0, 10), 11, 20, 10},
        {span(10, 20, 30, 30), 300, 600, 11},
        {span(10, 20.9, 30, 30), 300, 627, 11},
        {span(5, 5, 7), 35, 35, 1},
    };
    for (const auto& [options, first, last, count] : cases) {
        const CapturePlan planned = plan(options);
        EXPECT_EQ(planned.first_written, first);
        EXPECT_EQ(planned.last_step, last);
        EXPECT_EQ(planned.written_count(), count);
        std::uint64_t written = 0;
        // Counts writes() over every step, including one past the last, so it must agree with
        // written_count().
        for (std::uint64_t step = 0; step <= planned.last_step + 1; ++step) written += planned.writes(step);
        EXPECT_EQ(written, count);
        EXPECT_TRUE(planned.writes(first));
        EXPECT_FALSE(planned.writes(last + 1));
    }
}

TEST(CapturePlan, ASpanBetweenTwoStepsIsAnError) {
    // 1.01·10 rounds up to step 11 and 1.05·10 rounds down to step 10, so the span holds no step.
    const auto planned = plan_capture(span(1.01, 1.05, 10), 0);
    ASSERT_TRUE(std::holds_alternative<OptionError>(planned));
    EXPECT_EQ(std::get<OptionError>(planned).message, "--from 1.01 to --to 1.05 holds no step at --fps 10");
}

TEST(CapturePlan, StepsTakeExactlyTheRatesSamplesEachSecondHoweverItDivides) {
    // For a rate of 7, each step takes 6857 or 6858 frames, and they still add up to exactly 48000
    // each second.
    for (const std::uint32_t steps_per_second : {1u, 7u, 30u, 60u, 144u, 240u}) {
        std::uint64_t frames = 0;
        for (std::uint64_t step = 0; step < 3ull * steps_per_second; ++step) {
            const auto in_step = sample_frames_in_step(step, 48000, steps_per_second);
            EXPECT_LE(in_step, 48000 / steps_per_second + 1);
            EXPECT_GE(in_step, 48000 / steps_per_second);
            frames += in_step;
        }
        EXPECT_EQ(frames, 3u * 48000) << steps_per_second << " steps a second";
    }
    // A step's music time is its number over the rate: 90/60 = 1.5.
    EXPECT_EQ(music_seconds(90, 60), 1.5);
}

}  // namespace
}  // namespace zeltra::capture
