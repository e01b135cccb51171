#pragma once
// When the program wrote its log records, read back from its standard error.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace zeltra {

// The time stamps, to the second, of the records whose message ends with `message_end`, in
// the order they were written.
std::vector<std::chrono::sys_seconds> record_times(const std::string& log, std::string_view message_end);

}  // namespace zeltra
