/*
 * Reads a comma-separated filter text into directives and decides, for each record, whether the
 * logger writes it. parse_filter splits the text on commas and trims each piece. A bare level
 * becomes a directive for every target, a bare target becomes one at Trace, and "target=level"
 * becomes one for that target at that level; the first unreadable piece discards the whole text.
 * allows picks the longest directive target that covers the record's target and compares levels as
 * integers, which works because Level and LevelFilter share numbers from Error = 1 upward.
 */
#include "base/log_filter.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <cctype>
#include <utility>

namespace zeltra::log {

namespace {

// Each index is the matching LevelFilter value and, from 1 up, the Level value; parse_level and
// level_name both index by it.
constexpr std::array<std::string_view, 6> level_names{"OFF", "ERROR", "WARN", "INFO", "DEBUG", "TRACE"};

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

std::optional<LevelFilter> parse_level(std::string_view text) {
    for (std::size_t index = 0; index < level_names.size(); ++index) {
        if (equals_ignoring_case(text, level_names[index])) return static_cast<LevelFilter>(index);
    }
    return std::nullopt;
}

bool is_target(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-';
    });
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// An empty directive target covers all. "zeltra_demo" covers "zeltra_demo" and "zeltra_demo::demo"
// but not "zeltra_demo2", whose rest "2" does not begin with "::".
bool target_covers(std::string_view directive_target, std::string_view target) {
    if (directive_target.empty()) return true;
    if (!target.starts_with(directive_target)) return false;
    const auto rest = target.substr(directive_target.size());
    return rest.empty() || rest.starts_with("::");
}

FilterParse unreadable(std::string error) { return {LogFilter{}, std::move(error)}; }

}  // namespace

std::string_view level_name(Level level) { return level_names[static_cast<std::size_t>(level)]; }

bool LogFilter::allows(Level level, std::string_view target) const {
    const Directive* decisive = nullptr;
    for (const auto& directive : directives) {
        if (target_covers(directive.target, target) &&
            (decisive == nullptr || directive.target.size() >= decisive->target.size())) {
            decisive = &directive;
        }
    }
    const auto max_level = decisive ? decisive->max_level : LevelFilter::Error;
    // Debug (4) against Info (3) fails; Off (0) blocks every record, since every Level is at least
    // 1.
    return static_cast<int>(level) <= static_cast<int>(max_level);
}

FilterParse parse_filter(std::string_view text) {
    LogFilter filter;
    std::size_t start = 0;
    // "<=" lets the piece after the last comma be read; clamping comma to the size ends the loop
    // with start at size + 1.
    while (start <= text.size()) {
        const auto comma = std::min(text.find(',', start), text.size());
        const auto directive = trim(text.substr(start, comma - start));
        start = comma + 1;
        // Skips empty pieces, such as the middle of "info,,warn" or the end after a trailing
        // comma.
        if (directive.empty()) continue;

        const auto equals = directive.find('=');
        if (equals == std::string_view::npos) {
            // The level is tried first, so "info" reads as a level rather than as a target named
            // info.
            if (const auto level = parse_level(directive)) {
                filter.directives.push_back({"", *level});
            } else if (is_target(directive)) {
                filter.directives.push_back({std::string(directive), LevelFilter::Trace});
            } else {
                return unreadable("\"" + std::string(directive) + "\" is neither a level nor a target");
            }
            continue;
        }
        const auto target = trim(directive.substr(0, equals));
        const auto level_text = trim(directive.substr(equals + 1));
        if (!is_target(target)) {
            return unreadable("\"" + std::string(target) + "\" in \"" + std::string(directive) +
                              "\" is not a target");
        }
        const auto level = parse_level(level_text);
        if (!level) {
            return unreadable("\"" + std::string(level_text) + "\" in \"" + std::string(directive) +
                              "\" is not a level (off, error, warn, info, debug, trace)");
        }
        filter.directives.push_back({std::string(target), *level});
    }
    return {std::move(filter), {}};
}

}  // namespace zeltra::log
