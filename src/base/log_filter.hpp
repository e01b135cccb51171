#pragma once
// Which records the logger writes, read from a filter text such as
// "info", "zeltra_demo::demo=info" or "error,zeltra_demo=info".
#include <string>
#include <string_view>
#include <vector>

namespace zeltra::log {

enum class Level { Error = 1, Warn, Info, Debug, Trace };

// The most verbose level a directive lets through, or none at all.
enum class LevelFilter { Off = 0, Error, Warn, Info, Debug, Trace };

std::string_view level_name(Level level);

struct LogFilter {
    struct Directive {
        std::string target;  // empty: every target
        LevelFilter max_level;
    };
    std::vector<Directive> directives;

    // The most specific directive whose target is the record's target or one of its
    // "::" ancestors decides; with none, only errors pass.
    bool allows(Level level, std::string_view target) const;
};

struct FilterParse {
    LogFilter filter;
    std::string error;  // empty when the text was read whole
};

// A text that cannot be read gives the error-only filter and says what was wrong.
FilterParse parse_filter(std::string_view text);

}  // namespace zeltra::log
