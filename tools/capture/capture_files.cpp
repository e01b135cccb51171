/*
 * Writes what the capture leaves on disk: each frame's PNG name and table line, the PNG itself,
 * and the music as a WAV file. The WAV header is put together field by field ahead of the raw
 * samples, and every binary field goes through put, which writes the value's bytes as they lie in
 * memory.
 */
#include "capture/capture_files.hpp"

#include <fstream>

#include <fmt/format.h>

#include "base/fatal.hpp"
#include "capture/capture_plan.hpp"
#include "demo/frame/render_size.hpp"
#include "make_slides/image_encoders.hpp"

namespace zeltra::capture {
namespace {

constexpr std::uint16_t WAV_FLOAT_FORMAT = 3;
constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint16_t BYTES_PER_SAMPLE = 4;

template <typename Number>
void put(std::ofstream& file, Number value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof(value));  // RIFF is little-endian, as this machine
}

}  // namespace

std::string frame_file_name(std::uint64_t step) { return fmt::format("{:06}.png", step); }

std::string frames_table_line(const CapturedFrame& frame, std::uint32_t steps_per_second) {
    // The columns follow FRAMES_TABLE_HEADER in order: step, music seconds with six decimals,
    // order, row and timeline row.
    return fmt::format("{}\t{:.6f}\t{}\t{}\t{}", frame.step, music_seconds(frame.step, steps_per_second),
                       frame.position.order, frame.position.row, frame.timeline_row);
}

void write_frame_png(const std::filesystem::path& path, const CapturedFrame& frame) {
    slides::write_png_rgba(path.string(), RENDER_WIDTH, RENDER_HEIGHT, frame.rgba, slides::PngCompression::Fastest);
}

void write_wav(const std::filesystem::path& path, std::span<const float> samples, std::uint32_t rate) {
    std::ofstream file(path, std::ios::binary);
    check(static_cast<bool>(file), fmt::format("cannot write {}", path.string()));
    const auto data_bytes = static_cast<std::uint32_t>(samples.size_bytes());
    file.write("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk's header, hence 36 plus the samples.
    put<std::uint32_t>(file, 36 + data_bytes);
    file.write("WAVEfmt ", 8);
    put<std::uint32_t>(file, 16);
    put(file, WAV_FLOAT_FORMAT);
    put(file, CHANNELS);
    put<std::uint32_t>(file, rate);
    // Byte rate and block align follow from stereo 4-byte samples; at 48000 a second that is
    // 384000 bytes a second and 8 bytes per sample frame.
    put<std::uint32_t>(file, rate * CHANNELS * BYTES_PER_SAMPLE);
    put<std::uint16_t>(file, CHANNELS * BYTES_PER_SAMPLE);
    put<std::uint16_t>(file, BYTES_PER_SAMPLE * 8);
    file.write("data", 4);
    put(file, data_bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data_bytes));
    // A stream's failure stays set, so this one check also covers every header write above.
    check(static_cast<bool>(file), fmt::format("cannot write {}", path.string()));
}

}  // namespace zeltra::capture
