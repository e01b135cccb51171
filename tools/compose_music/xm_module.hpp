#pragma once
// In-memory form of an Extended Module as this generator builds it: everything the writer
// needs and nothing it derives by itself (sizes, packing, delta encoding).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::xm {

inline constexpr std::uint8_t key_off = 97;
inline constexpr int rows_per_pattern = 64;

// One cell of a pattern; zero means "empty" in every field.
struct Cell {
    std::uint8_t note = 0;        // 1 = C-0 ... 96 = B-7, 97 = key off
    std::uint8_t instrument = 0;  // 1-based
    std::uint8_t volume = 0;      // volume column: 0x10 + volume 0..64
    std::uint8_t effect = 0;
    std::uint8_t parameter = 0;

    bool operator==(const Cell&) const = default;
};

struct Pattern {
    int channels = 0;
    std::vector<Cell> cells;  // rows_per_pattern x channels, row-major

    explicit Pattern(int channel_count)
        : channels(channel_count), cells(static_cast<std::size_t>(rows_per_pattern * channel_count)) {}
    Cell& at(int row, int channel) { return cells[static_cast<std::size_t>(row * channels + channel)]; }
    const Cell& at(int row, int channel) const {
        return cells[static_cast<std::size_t>(row * channels + channel)];
    }
};

struct EnvelopePoint {
    std::uint16_t tick = 0;
    std::uint16_t value = 0;  // 0..64
};

// A volume envelope that holds at `sustain_point` until key off.
struct Envelope {
    std::vector<EnvelopePoint> points;  // at most 12
    std::uint8_t sustain_point = 0;
};

enum class Loop : std::uint8_t { none = 0, forward = 1 };

struct Sample {
    std::string name;
    std::vector<std::int16_t> data;
    Loop loop = Loop::none;
    std::uint32_t loop_start = 0;   // in sample frames
    std::uint32_t loop_length = 0;  // in sample frames
    std::uint8_t volume = 64;
    std::int8_t finetune = 0;       // 1/128 semitone
    std::uint8_t panning = 128;
    std::int8_t relative_note = 0;
};

struct AutoVibrato {
    std::uint8_t type = 0;  // 0 sine
    std::uint8_t sweep = 0;
    std::uint8_t depth = 0;
    std::uint8_t rate = 0;
};

// One instrument with one sample mapped to every key.
struct Instrument {
    std::string name;
    Sample sample;
    Envelope volume_envelope;  // no points: off
    std::uint16_t fadeout = 0;
    AutoVibrato vibrato;
};

struct Module {
    std::string name;
    std::string tracker_name;
    int channels = 0;
    std::uint16_t restart_position = 0;
    bool linear_frequencies = true;
    std::uint16_t default_speed = 6;
    std::uint16_t default_bpm = 125;
    std::vector<std::uint8_t> order;
    std::vector<Pattern> patterns;
    std::vector<Instrument> instruments;
};

}  // namespace zeltra::xm
