#pragma once
// What the capture leaves in its folder: a PNG per written frame named by its step, the
// frames' table, and the span's music as a WAV file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "capture/show_capture.hpp"

namespace zeltra::capture {

inline constexpr std::string_view FRAMES_TABLE = "frames.tsv";
inline constexpr std::string_view MUSIC_FILE = "music.wav";
inline constexpr std::string_view FRAMES_TABLE_HEADER = "step\tmusic_seconds\torder\trow\ttimeline_row";

// "000123.png": six digits, so the names sort in step order for a whole show at 240 steps a second.
std::string frame_file_name(std::uint64_t step);

std::string frames_table_line(const CapturedFrame& frame, std::uint32_t steps_per_second);

void write_frame_png(const std::filesystem::path& path, const CapturedFrame& frame);

// 32-bit float stereo at `rate`, the player's own samples unchanged.
void write_wav(const std::filesystem::path& path, std::span<const float> samples, std::uint32_t rate);

}  // namespace zeltra::capture
