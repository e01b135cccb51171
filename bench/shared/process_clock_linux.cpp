#include "shared/process_clock.hpp"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zeltra::bench {
namespace {

double seconds_of(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

// Field 22 of /proc/self/stat is the process's start in clock ticks after boot, on the clock
// that CLOCK_BOOTTIME reads.
double seconds_since_launch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::size_t field_start = stat.rfind(')') + 2;  // field 3, after the program's name
    for (int field = 3; field < 22; ++field) field_start = stat.find(' ', field_start) + 1;
    const double started = std::stod(stat.substr(field_start)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return seconds_of(CLOCK_BOOTTIME) - started;
}

double process_cpu_seconds() { return seconds_of(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace zeltra::bench
