#pragma once
// Reads an XM file's bytes back into plain fields, independently of the generator's writer,
// so the tests see what the file really holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeltra::testing {

struct XmFileCell {
    std::uint8_t note = 0, instrument = 0, volume = 0, effect = 0, parameter = 0;
};

struct XmFilePattern {
    int rows = 0;
    std::vector<XmFileCell> cells;  // rows x channels
};

struct XmFileSample {
    std::uint32_t length_bytes = 0, loop_start_bytes = 0, loop_length_bytes = 0;
    std::uint8_t volume = 0, type = 0, panning = 0;
    std::int8_t finetune = 0, relative_note = 0;
    std::vector<std::int16_t> data;  // decoded from deltas (16-bit samples only)
};

struct XmFileInstrument {
    std::string name;
    std::vector<XmFileSample> samples;
};

struct XmFile {
    std::string signature;  // 17 bytes
    std::string module_name;  // 20 raw bytes
    std::uint8_t marker = 0;  // the byte after the name, 0x1A
    std::uint16_t version = 0;
    std::uint32_t header_size = 0;
    std::uint16_t song_length = 0, restart_position = 0, channels = 0, pattern_count = 0, instrument_count = 0,
                  flags = 0, default_speed = 0, default_bpm = 0;
    std::vector<std::uint8_t> order;  // song_length entries
    std::vector<XmFilePattern> patterns;
    std::vector<XmFileInstrument> instruments;
};

// The whole file, or a message saying where it stopped making sense.
struct XmReadResult {
    std::optional<XmFile> file;
    std::string error;
};
XmReadResult read_xm_file(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> read_bytes(const std::string& path);

}  // namespace zeltra::testing
