#pragma once
// The one way this program fails: a message with its source position on standard error,
// then the whole process ends at once, from any thread, without unwinding; on a console that
// closes with the process, once the user has read the message (base/fatal_console.hpp).
#include <source_location>
#include <string_view>

namespace zeltra {

[[noreturn]] void fatal_stop(std::string_view message,
                             std::source_location where = std::source_location::current());

// Stops with `message` unless `condition` holds; for results tested at their call site.
inline void check(bool condition, std::string_view message,
                  std::source_location where = std::source_location::current()) {
    if (!condition) fatal_stop(message, where);
}

}  // namespace zeltra
