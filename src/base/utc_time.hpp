#pragma once
// Calendar time in UTC, through the C library's thread-safe call, which each platform names
// differently.
#include <ctime>

namespace zeltra::log {

std::tm utc_time(std::time_t when);

}  // namespace zeltra::log
