#pragma once
// The text of one log record: "[2026-12-14T13:22:49Z INFO  zeltra_demo] message\n",
// further lines of the message indented by four spaces.
#include <ctime>
#include <string>
#include <string_view>

#include "base/log_filter.hpp"

namespace zeltra::log {

std::string format_record(std::time_t when, Level level, std::string_view target, std::string_view message,
                          bool colour);

}  // namespace zeltra::log
