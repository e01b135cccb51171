/*
 * Holds one process-wide logger whose filter and colour choice come from ZELTRA_LOG and
 * ZELTRA_LOG_STYLE. init_from_environment sets them, enabled asks the filter, and write formats a
 * record and then prints it under a mutex, so records from different threads do not interleave.
 */
#include "base/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "base/colour_terminal.hpp"
#include "base/log_record.hpp"

namespace zeltra::log {

namespace {

struct Logger {
    LogFilter filter;
    bool colour = false;
    std::mutex output;
};

Logger& logger() {
    static Logger instance;
    return instance;
}

void warn_unreadable(std::string_view variable, std::string_view problem) {
    const auto text = fmt::format("warning: {} ignored: {}\n", variable, problem);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool colour_from_style(const char* style) {
    // An unset variable behaves as auto; an unknown value prints a warning and falls back to auto.
    const std::string_view value = style ? style : "auto";
    if (value == "always") return true;
    if (value == "never") return false;
    if (value != "auto") warn_unreadable("ZELTRA_LOG_STYLE", fmt::format("\"{}\" is not auto, always or never", value));
    return stderr_shows_colour();
}

}  // namespace

void init_from_environment() {
    auto& state = logger();
    if (const char* text = std::getenv("ZELTRA_LOG")) {
        auto parsed = parse_filter(text);
        if (!parsed.error.empty()) warn_unreadable("ZELTRA_LOG", parsed.error);
        // The parsed filter is kept even when a warning was printed.
        state.filter = std::move(parsed.filter);
    }
    state.colour = colour_from_style(std::getenv("ZELTRA_LOG_STYLE"));
}

bool enabled(Level level, std::string_view target) { return logger().filter.allows(level, target); }

void write(Level level, std::string_view target, std::string_view message) {
    auto& state = logger();
    // The record is formatted outside the lock, so only the write itself is serialized.
    const auto record = format_record(std::time(nullptr), level, target, message, state.colour);
    const std::lock_guard lock(state.output);
    std::fwrite(record.data(), 1, record.size(), stderr);
}

}  // namespace zeltra::log
