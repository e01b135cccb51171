#pragma once
// The written frames and the span's music made into an H.264 video with AAC sound by ffmpeg.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zeltra::capture {

// ffmpeg's arguments: the PNGs in `folder` in name order at `steps_per_second / every` frames
// a second, with the folder's music.
std::vector<std::string> video_arguments(const std::filesystem::path& folder, std::uint32_t steps_per_second,
                                         std::uint32_t every, const std::filesystem::path& video);

// Runs ffmpeg and waits for it; false with ffmpeg's own messages on standard error if it failed.
bool make_video(const std::vector<std::string>& arguments);

}  // namespace zeltra::capture
