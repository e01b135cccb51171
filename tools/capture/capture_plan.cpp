/*
 * Turns the options' span in seconds into a range of steps, and splits the music's sample frames
 * among steps. A span is rounded inward to whole steps. For --from 2.5 --to 4 at --fps 60,
 * first_written is ceil(150) = 150 and last_step is floor(240) = 240; with --every 30, steps 150,
 * 180, 210 and 240 are written.
 */
#include "capture/capture_plan.hpp"

#include <cmath>

#include <fmt/format.h>

namespace zeltra::capture {
namespace {

// A time given in decimal, say 0.1 s at 30 steps per second, lands a hair off its step.
constexpr double STEP_TOLERANCE = 1e-6;

std::uint64_t first_step_at_or_after(double seconds, std::uint32_t steps_per_second) {
    return static_cast<std::uint64_t>(std::ceil(seconds * steps_per_second - STEP_TOLERANCE));
}

std::uint64_t last_step_at_or_before(double seconds, std::uint32_t steps_per_second) {
    return static_cast<std::uint64_t>(std::floor(seconds * steps_per_second + STEP_TOLERANCE));
}

std::uint64_t sample_frames_before(std::uint64_t step, std::uint32_t rate, std::uint32_t steps_per_second) {
    // Integer division rounds down, so the counts of consecutive steps differ. A rate of 1000 at 3
    // steps a second puts 0, 333, 666 and 1000 frames before steps 0 to 3, giving steps of 333,
    // 333 and 334.
    return step * rate / steps_per_second;
}

}  // namespace

std::variant<CapturePlan, OptionError> plan_capture(const CaptureOptions& options, double show_end_seconds) {
    const double from = options.from_seconds.value_or(0.0);
    const double to = options.to_seconds.value_or(show_end_seconds);
    const std::uint32_t rate = options.steps_per_second;
    const CapturePlan plan{.steps_per_second = rate,
                           .first_written = first_step_at_or_after(from, rate),
                           .last_step = last_step_at_or_before(to, rate),
                           .every = options.every};
    if (plan.last_step < plan.first_written) {
        return OptionError{fmt::format("--from {} to --to {} holds no step at --fps {}", from, to, rate)};
    }
    return plan;
}

double music_seconds(std::uint64_t step, std::uint32_t steps_per_second) {
    return static_cast<double>(step) / steps_per_second;
}

std::uint64_t sample_frames_in_step(std::uint64_t step, std::uint32_t rate, std::uint32_t steps_per_second) {
    return sample_frames_before(step + 1, rate, steps_per_second) - sample_frames_before(step, rate, steps_per_second);
}

}  // namespace zeltra::capture
