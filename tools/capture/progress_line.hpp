#pragma once
// The line the capture keeps rewriting on standard error while it works.
#include <cstdint>
#include <string>

namespace zeltra::capture {

struct Progress {
    std::uint64_t steps_done;
    std::uint64_t steps_total;
    std::uint64_t frames_written;
    double elapsed_seconds;
};

// "step 120 of 9360, 12 frames written, 45.2 steps/s, 3 min 25 s left"; the time left is the
// remaining steps at the rate so far.
std::string progress_line(const Progress& progress);

}  // namespace zeltra::capture
