#pragma once
// The program's logger, configured once from the environment:
// ZELTRA_LOG selects levels and targets, ZELTRA_LOG_STYLE (auto, always, never) colour.
#include <fmt/format.h>

#include <string_view>

#include "base/log_filter.hpp"

namespace zeltra::log {

inline constexpr std::string_view app_target = "zeltra_demo";
inline constexpr std::string_view demo_target = "zeltra_demo::demo";

void init_from_environment();
bool enabled(Level level, std::string_view target);
void write(Level level, std::string_view target, std::string_view message);

template <typename... Args>
void info(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Info, target)) write(Level::Info, target, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void error(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Error, target)) write(Level::Error, target, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zeltra::log
