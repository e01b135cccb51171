/*
 * Builds one record's text: a bracketed UTC timestamp, the level name (optionally in an ANSI
 * colour) padded to five characters, the target, and the message with four spaces after each
 * newline, ending in a newline.
 */
#include "base/log_record.hpp"

#include <array>

#include "base/utc_time.hpp"

namespace zeltra::log {

namespace {

std::string_view colour_of(Level level) {
    constexpr std::array<std::string_view, 5> colours{"\x1b[31m", "\x1b[33m", "\x1b[32m", "\x1b[34m", "\x1b[36m"};
    // Indexed from Level::Error = 1, one code per level.
    return colours[static_cast<std::size_t>(level) - 1];
}

std::string utc_timestamp(std::time_t when) {
    const std::tm utc = utc_time(when);
    std::array<char, 32> text{};
    const auto length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return {text.data(), length};
}

}  // namespace

std::string format_record(std::time_t when, Level level, std::string_view target, std::string_view message,
                          bool colour) {
    std::string record = "[" + utc_timestamp(when) + " ";
    const auto name = level_name(level);
    if (colour) record.append(colour_of(level));
    record.append(name);
    if (colour) record.append("\x1b[0m");
    // Padding follows the reset, so escape codes never count: "INFO" gets one space, "ERROR" none.
    record.append(5 - name.size(), ' ');
    record.append(" ");
    record.append(target);
    record.append("] ");
    for (const char c : message) {
        record.push_back(c);
        if (c == '\n') record.append("    ");
    }
    record.push_back('\n');
    return record;
}

}  // namespace zeltra::log
