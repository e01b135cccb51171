/*
 * Formats one progress line from the steps done, their total, the frames written and the elapsed
 * time.
 */
#include "capture/progress_line.hpp"

#include <cmath>

#include <fmt/format.h>

namespace zeltra::capture {

std::string progress_line(const Progress& progress) {
    const double rate =
        progress.elapsed_seconds > 0 ? static_cast<double>(progress.steps_done) / progress.elapsed_seconds : 0.0;
    std::string left = "time left unknown";
    // With no time elapsed the rate is 0 and the time left stays unknown. 120 of 9360 steps at
    // 45.2 steps/s leaves ceil(9240 / 45.2) = 205 s, shown as 3 min 25 s.
    if (rate > 0) {
        const auto seconds = static_cast<std::uint64_t>(
            std::ceil(static_cast<double>(progress.steps_total - progress.steps_done) / rate));
        left = fmt::format("{} min {} s left", seconds / 60, seconds % 60);
    }
    return fmt::format("step {} of {}, {} frames written, {:.1f} steps/s, {}", progress.steps_done,
                       progress.steps_total, progress.frames_written, rate, left);
}

}  // namespace zeltra::capture
