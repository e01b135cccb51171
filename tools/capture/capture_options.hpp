#pragma once
// The capture's command line. Parsing is pure; what it needs of the machine (a folder it can
// write, ffmpeg for a video) is checked apart, both before any work starts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zeltra::capture {

inline constexpr std::uint32_t DEFAULT_STEPS_PER_SECOND = 60;
inline constexpr std::uint32_t MAX_STEPS_PER_SECOND = 240;

struct CaptureOptions {
    std::string out;
    std::optional<double> from_seconds;  // music time of the first frame written; the start if absent
    std::optional<double> to_seconds;    // ... of the last; just past the show's last row if absent
    std::uint32_t steps_per_second = DEFAULT_STEPS_PER_SECOND;
    std::uint32_t every = 1;              // write every Nth step
    std::optional<std::string> video;     // an .mp4 made by ffmpeg
};

// What was wrong, naming the option.
struct OptionError {
    std::string message;
};

std::variant<CaptureOptions, OptionError> parse_options(std::span<const std::string_view> arguments);

// The machine's side: `out` can be made and written, and ffmpeg is on `path` (a PATH value)
// when a video is asked for.
std::optional<OptionError> check_machine(const CaptureOptions& options, std::string_view path);

inline constexpr std::string_view USAGE =
    "usage: zeltra_capture --out DIR [--from SECONDS] [--to SECONDS] [--fps N] [--every N] [--video FILE.mp4]";

}  // namespace zeltra::capture
