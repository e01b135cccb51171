/*
 * Provides wall and stepped instant sources, and the elapsed time between two instants, clamped at
 * zero and converted through whole seconds plus nanoseconds.
 */
#include "demo/timeline/demo_clock.hpp"

#include <algorithm>

namespace zeltra {
namespace {

struct SplitDuration {
    long long seconds;
    long long nanoseconds;
};

SplitDuration elapsed(Instant earlier, Instant later) {
    // The clamp is what makes a reversed pair of instants give 0 instead of a negative span.
    const auto span = std::max(later - earlier, DemoClock::duration::zero());
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(span);
    return {whole.count(), std::chrono::duration_cast<std::chrono::nanoseconds>(span - whole).count()};
}

}  // namespace

InstantSource wall_clock() {
    return [] { return DemoClock::now(); };
}

Instant SteppedClock::now() const {
    // Splitting into whole seconds and a remainder keeps part * 10^9 below 2^64. Example: at 60
    // steps per second, step 150 gives 2 s plus 30 * 10^9 / 60 ns, which is 0.5 s.
    // steps_per_second must be nonzero, since both divisions use it.
    const std::uint64_t whole = step_ / steps_per_second_;
    const std::uint64_t part = step_ % steps_per_second_;
    const auto nanoseconds = std::chrono::nanoseconds(part * 1'000'000'000 / steps_per_second_);
    return Instant{} + std::chrono::seconds(whole) + nanoseconds;
}

double seconds_between(Instant earlier, Instant later) {
    const auto [seconds, nanoseconds] = elapsed(earlier, later);
    return static_cast<double>(seconds) + static_cast<double>(nanoseconds) / 1e9;
}

float seconds_between_f32(Instant earlier, Instant later) {
    const auto [seconds, nanoseconds] = elapsed(earlier, later);
    return static_cast<float>(seconds) + static_cast<float>(nanoseconds) / 1e9f;
}

}  // namespace zeltra
