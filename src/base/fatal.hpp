#pragma once
// The one way this program fails: a message with its source position on standard error,
// then the whole process ends at once, from any thread, without unwinding; on a console that
// closes with the process, once the user has read the message (base/fatal_console.hpp).
#include <source_location>
#include <string_view>

namespace zeltra {

[[noreturn]] void fatal_stop(std::string_view message,
                             std::source_location where = std::source_location::current());

// Marks the process as stopping; true for the first caller only. fatal_stop calls it first: a
// second thread's fatal then writes its message and leaves the ending to the first.
bool begin_fatal_stop();

// From the first begin_fatal_stop on; read without a lock, so the music's callback can give
// silence at once rather than play on behind a message that waits for the user, even while
// another thread's fatal holds the player.
bool fatal_stop_begun();

// Stops with `message` unless `condition` holds; for results tested at their call site.
inline void check(bool condition, std::string_view message,
                  std::source_location where = std::source_location::current()) {
    if (!condition) fatal_stop(message, where);
}

}  // namespace zeltra
