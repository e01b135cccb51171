/*
 * Parses the capture's arguments as name and value pairs, looking each name up in a table whose
 * setters check and store the value or return the form it should have taken. It then checks the
 * machine: that the output folder can be made and written, and that ffmpeg is found on a PATH
 * string. parse_options touches nothing outside its arguments. check_machine creates the folder
 * and a probe file, and main runs it only after parsing succeeds.
 */
#include "capture/capture_options.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include <fmt/format.h>

namespace zeltra::capture {
namespace {

template <typename Number>
std::optional<Number> number_of(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "12x" or "" fails, as does a value out of the type's
    // range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

using Setter = std::function<std::optional<std::string>(CaptureOptions&, std::string_view)>;

std::optional<std::string> set_seconds(std::optional<double>& field, std::string_view text) {
    const auto seconds = number_of<double>(text);
    // isfinite turns away "inf" and "nan", which from_chars accepts for a double.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return "a number of seconds, 0 or more";
    field = *seconds;
    return std::nullopt;
}

std::optional<std::string> set_count(std::uint32_t& field, std::string_view text, std::uint32_t most) {
    const auto count = number_of<std::uint32_t>(text);
    // Zero is refused, so "--every 0" is reported as "--every 0: not a whole number from 1 to
    // 4294967295" and never reaches the plan's modulo and division.
    if (!count || *count == 0 || *count > most) return fmt::format("a whole number from 1 to {}", most);
    field = *count;
    return std::nullopt;
}

struct Option {
    std::string_view name;
    Setter set;
};

// Each setter returns nullopt on success or the wanted form, which parse_options puts after "not".
// Setting an option twice keeps the later value.
const Option OPTIONS[] = {
    {"--out", [](CaptureOptions& o, std::string_view v) -> std::optional<std::string> {
         if (v.empty()) return "a folder";
         o.out = v;
         return std::nullopt;
     }},
    {"--from", [](CaptureOptions& o, std::string_view v) { return set_seconds(o.from_seconds, v); }},
    {"--to", [](CaptureOptions& o, std::string_view v) { return set_seconds(o.to_seconds, v); }},
    {"--fps", [](CaptureOptions& o, std::string_view v) { return set_count(o.steps_per_second, v, MAX_STEPS_PER_SECOND); }},
    {"--every", [](CaptureOptions& o, std::string_view v) { return set_count(o.every, v, UINT32_MAX); }},
    {"--video", [](CaptureOptions& o, std::string_view v) -> std::optional<std::string> {
         // A bare ".mp4" is refused: the name must have something before the extension.
         if (!v.ends_with(".mp4") || v.size() == 4) return "a file name ending in .mp4";
         o.video = v;
         return std::nullopt;
     }},
};

const Option* find_option(std::string_view name) {
    for (const Option& option : OPTIONS) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

bool is_writable_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) return false;
    const auto probe = folder / ".zeltra_capture_probe";
    // True when the probe file could be opened and written; the removal's own error is not looked
    // at.
    const bool written = static_cast<bool>(std::ofstream(probe) << "");
    std::filesystem::remove(probe, error);
    return written;
}

bool is_on_path(std::string_view program, std::string_view path) {
    while (!path.empty()) {
        const auto colon = path.find(':');
        const std::filesystem::path folder(path.substr(0, colon));
        std::error_code error;
        const auto candidate = folder / program;
        // An empty entry, as between two colons or at the start, is skipped rather than read as
        // the current folder.
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, error)) return true;
        if (colon == std::string_view::npos) break;
        path.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace

std::variant<CaptureOptions, OptionError> parse_options(std::span<const std::string_view> arguments) {
    CaptureOptions options;
    bool has_out = false;
    // Arguments go in pairs, so i always lands on a name; an odd count ends on a name without a
    // value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const Option* option = find_option(name);
        if (option == nullptr) return OptionError{fmt::format("unknown option {}", name)};
        if (i + 1 == arguments.size()) return OptionError{fmt::format("{} needs a value", name)};
        if (auto wrong = option->set(options, arguments[i + 1])) {
            return OptionError{fmt::format("{} {}: not {}", name, arguments[i + 1], *wrong)};
        }
        has_out = has_out || name == "--out";
    }
    // --out has no default, so it must be given, while every other option may be left out.
    if (!has_out) return OptionError{"--out DIR is required"};
    // This is only checked when both are given. Equal times pass, and plan_capture then decides
    // whether a step lies between them.
    if (options.from_seconds && options.to_seconds && *options.to_seconds < *options.from_seconds) {
        return OptionError{fmt::format("--to {} is before --from {}", *options.to_seconds, *options.from_seconds)};
    }
    return options;
}

std::optional<OptionError> check_machine(const CaptureOptions& options, std::string_view path) {
    // The folder is checked first, so a run asking for a video with an unwritable folder reports
    // the folder.
    if (!is_writable_folder(options.out)) {
        return OptionError{fmt::format("--out {}: cannot make or write that folder", options.out)};
    }
    if (options.video && !is_on_path("ffmpeg", path)) {
        return OptionError{fmt::format("--video {}: ffmpeg is not installed (apt-get install ffmpeg)", *options.video)};
    }
    return std::nullopt;
}

}  // namespace zeltra::capture
