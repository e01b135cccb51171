/*
 * Reads the process's age and its processor time from GetProcessTimes, turning each FILETIME into
 * seconds.
 */
#include "shared/process_clock.hpp"

#include <windows.h>

namespace zeltra::bench {
namespace {

// FILETIME counts 100 ns.
double seconds_of(const FILETIME& time) {
    // The two 32-bit halves join into one 64-bit count of 100 ns units, so 10,000,000 units make
    // one second.
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

struct ProcessTimes {
    FILETIME creation{}, exit{}, kernel{}, user{};
};

ProcessTimes process_times() {
    ProcessTimes times;
    GetProcessTimes(GetCurrentProcess(), &times.creation, &times.exit, &times.kernel, &times.user);
    return times;
}

}  // namespace

double seconds_since_launch() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    // Both times are system-time FILETIMEs on the same epoch, so their difference is the age.
    return seconds_of(now) - seconds_of(process_times().creation);
}

double process_cpu_seconds() {
    const auto times = process_times();
    // Kernel and user time together make the whole process's processor time.
    return seconds_of(times.kernel) + seconds_of(times.user);
}

}  // namespace zeltra::bench
