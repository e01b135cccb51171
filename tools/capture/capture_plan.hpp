#pragma once
// Which steps the capture runs and writes, and how many samples of music each step holds.
// Step n is at exactly n / steps_per_second seconds of music.
#include <cstdint>
#include <string>
#include <variant>

#include "capture/capture_options.hpp"

namespace zeltra::capture {

struct CapturePlan {
    std::uint32_t steps_per_second;
    std::uint64_t first_written;
    std::uint64_t last_step;  // the last step run and the last that may be written
    std::uint32_t every;

    bool writes(std::uint64_t step) const {
        return step >= first_written && step <= last_step && (step - first_written) % every == 0;
    }
    // Steps whose music is the captured span's.
    bool in_span(std::uint64_t step) const { return step >= first_written && step <= last_step; }
    std::uint64_t written_count() const { return (last_step - first_written) / every + 1; }
};

// `show_end_seconds` stands in for an absent --to. An error when the span holds no step.
std::variant<CapturePlan, OptionError> plan_capture(const CaptureOptions& options, double show_end_seconds);

double music_seconds(std::uint64_t step, std::uint32_t steps_per_second);

// Sample frames (a left and a right sample each) from the start of step `step` to the next;
// they add up to exactly `rate` a second, however the rate divides.
std::uint64_t sample_frames_in_step(std::uint64_t step, std::uint32_t rate, std::uint32_t steps_per_second);

}  // namespace zeltra::capture
