#pragma once
// The scenes' monotonic instants and the durations between them. A later instant minus an
// earlier one is the elapsed time; the other way round it is zero, never negative.
#include <chrono>

namespace zeltra {

using DemoClock = std::chrono::steady_clock;
using Instant = DemoClock::time_point;

inline Instant now() { return DemoClock::now(); }

// Whole seconds plus nanoseconds / 10^9, at the width the caller's field has.
double seconds_between(Instant earlier, Instant later);
float seconds_between_f32(Instant earlier, Instant later);

}  // namespace zeltra
