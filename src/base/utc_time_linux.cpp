/*
 * Converts through POSIX gmtime_r into a zero-initialised std::tm.
 */
#include "base/utc_time.hpp"

namespace zeltra::log {

std::tm utc_time(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    return utc;
}

}  // namespace zeltra::log
