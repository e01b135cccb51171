#pragma once
// The scenes' monotonic instants and the durations between them. A later instant minus an
// earlier one is the elapsed time; the other way round it is zero, never negative.
//
// The show reads its instants from one clock its caller hands in: the wall clock when it plays
// in real time, a stepped clock when it is rendered step by step, so the same steps give the
// same frames however long each took.
#include <chrono>
#include <cstdint>
#include <functional>

namespace zeltra {

using DemoClock = std::chrono::steady_clock;
using Instant = DemoClock::time_point;
using InstantSource = std::function<Instant()>;

InstantSource wall_clock();

// Step n is at exactly n / steps_per_second seconds (to the nanosecond, never drifting) after
// the clock's origin.
class SteppedClock {
public:
    explicit SteppedClock(std::uint32_t steps_per_second) : steps_per_second_(steps_per_second) {}

    Instant now() const;
    void advance() { ++step_; }
    std::uint64_t step() const { return step_; }

    // Reads this clock, which must outlive every reader.
    InstantSource source() const {
        return [this] { return now(); };
    }

private:
    std::uint32_t steps_per_second_;
    std::uint64_t step_ = 0;
};

// Whole seconds plus nanoseconds / 10^9, at the width the caller's field has.
double seconds_between(Instant earlier, Instant later);
float seconds_between_f32(Instant earlier, Instant later);

}  // namespace zeltra
