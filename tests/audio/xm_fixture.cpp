/*
 * Writes an XmModuleContents out as the bytes of an XM file and builds the small modules the audio
 * tests play. ByteWriter appends little-endian integers and zero-padded fixed-width text; build_xm
 * writes the header, every pattern unpacked, then every instrument with its one looped sample.
 * tone_module and stereo_module fill contents with square-wave samples and note cells through
 * empty_pattern and place, and make_player parses the built bytes with parse_xm and renders them
 * with an XmPlayer at the given rate.
 */
#include "audio/xm_fixture.hpp"

#include <algorithm>
#include <string_view>

namespace zeltra::test {

namespace {

class ByteWriter {
public:
    void u8(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    // Low byte first: 0x0104 is written as 04 01.
    void u16(unsigned value) {
        u8(value & 0xFFu);
        u8(value >> 8);
    }
    void u32(unsigned value) {
        u16(value & 0xFFFFu);
        u16(value >> 16);
    }
    // Writes exactly width bytes, cutting value short or padding it with zero bytes.
    void text(std::string_view value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) u8(i < value.size() ? static_cast<unsigned char>(value[i]) : 0u);
    }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Counted from the size field itself: 4 + 8 × 2 bytes of counts, flags and tempo, plus the
// 256-entry order table, 20 + 256 = 276.
constexpr unsigned header_size = 276;
constexpr unsigned instrument_header_size = 263;
// Three 32-bit fields, six single bytes and a 22-byte name: 12 + 6 + 22 = 40.
constexpr unsigned sample_header_size = 40;
constexpr unsigned sample_type_forward_loop = 1;

void write_header(ByteWriter& out, const XmModuleContents& contents) {
    out.text("Extended Module: ", 17);
    out.text("", 20);
    out.u8(0x1A);
    out.text("zeltra test", 20);
    out.u16(0x0104);
    out.u32(header_size);
    out.u16(static_cast<unsigned>(contents.order_list.size()));
    out.u16(static_cast<unsigned>(contents.restart_position));
    out.u16(static_cast<unsigned>(contents.channels));
    out.u16(static_cast<unsigned>(contents.patterns.size()));
    out.u16(static_cast<unsigned>(contents.instruments.size()));
    out.u16(1);  // linear frequency table
    out.u16(static_cast<unsigned>(contents.speed));
    out.u16(static_cast<unsigned>(contents.bpm));
    for (std::size_t i = 0; i < 256; ++i) out.u8(i < contents.order_list.size() ? contents.order_list[i] : 0u);
}

// Cells are written unpacked, five bytes each, so the data size is rows × channels × 5; 64 rows of
// 2 channels give 640 bytes. Cells missing from the vector are written as empty ones.
void write_pattern(ByteWriter& out, const XmPattern& pattern, int channels) {
    const auto slots = static_cast<std::size_t>(pattern.rows * channels);
    out.u32(9);  // pattern header length
    out.u8(0);   // packing type
    out.u16(static_cast<unsigned>(pattern.rows));
    out.u16(static_cast<unsigned>(slots * 5));
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const XmCell cell = slot < pattern.cells.size() ? pattern.cells[slot] : XmCell{};
        out.u8(cell.note);
        out.u8(cell.instrument);
        out.u8(cell.volume);
        out.u8(cell.effect);
        out.u8(cell.parameter);
    }
}

void write_instrument(ByteWriter& out, const XmModuleContents::Instrument& instrument) {
    out.u32(instrument_header_size);
    out.text("", 22);
    out.u8(0);  // type
    out.u16(1);  // one sample
    out.u32(sample_header_size);
    out.zeros(96);  // every key plays sample 0
    out.zeros(48 + 48);  // envelope points
    out.zeros(14);  // point counts, sustain and loop points, envelope types (off), vibrato
    out.u16(0);  // fade-out
    // 241 bytes so far (4 + 22 + 1 + 2 + 4 + 96 + 96 + 14 + 2), so 22 zero bytes bring the header
    // to the 263 declared.
    out.zeros(instrument_header_size - 241);  // reserved to the declared header size

    // For 8-bit samples these lengths in bytes are also sample counts; the loop spans the whole
    // sample, so the one period repeats for as long as the note plays.
    const auto length = static_cast<unsigned>(instrument.sample.size());
    out.u32(length);
    out.u32(0);       // loop start
    out.u32(length);  // loop length: the whole sample
    out.u8(64);       // volume
    out.u8(0);        // finetune
    out.u8(sample_type_forward_loop);
    out.u8(instrument.panning);
    out.u8(0);  // relative note
    out.u8(0);  // reserved
    out.text("", 22);

    std::int8_t previous = 0;  // sample data is stored as deltas
    for (const std::int8_t value : instrument.sample) {
        // The subtraction is done in int and the cast wraps it to a byte: 127 followed by -128
        // stores 1, since -255 wraps to 1.
        out.u8(static_cast<std::uint8_t>(value - previous));
        previous = value;
    }
}

}  // namespace

std::vector<std::uint8_t> build_xm(const XmModuleContents& contents) {
    ByteWriter out;
    write_header(out, contents);
    for (const XmPattern& pattern : contents.patterns) write_pattern(out, pattern, contents.channels);
    for (const XmModuleContents::Instrument& instrument : contents.instruments) write_instrument(out, instrument);
    return out.take();
}

// First half 127, the rest -128; an odd period gives the extra sample to the negative half, so
// period 5 is 127, 127, -128, -128, -128.
std::vector<std::int8_t> full_scale_square(int period) {
    std::vector<std::int8_t> wave(static_cast<std::size_t>(period));
    std::fill(wave.begin(), wave.begin() + period / 2, std::int8_t{127});
    std::fill(wave.begin() + period / 2, wave.end(), std::int8_t{-128});
    return wave;
}

XmPattern empty_pattern(int rows, int channels) {
    return XmPattern{rows, std::vector<XmCell>(static_cast<std::size_t>(rows * channels))};
}

void place(XmPattern& pattern, int channels, int row, int channel, XmCell cell) {
    // Cells are row by row, so row 10, channel 2 of three channels is cell 32; at() throws
    // std::out_of_range for a cell outside the pattern.
    pattern.cells.at(static_cast<std::size_t>(row * channels + channel)) = cell;
}

XmModuleContents tone_module(int channels, std::uint8_t panning) {
    // Aggregate order: channels, speed 6, BPM 125, restart 0, order list {0}, one 64-row pattern,
    // one instrument with a period-64 square at the given panning.
    XmModuleContents contents{channels, 6, 125, 0, {0}, {empty_pattern(64, channels)}, {{full_scale_square(64), panning}}};
    for (int channel = 0; channel < channels; ++channel) {
        place(contents.patterns[0], channels, 0, channel, XmCell{xm_note_c4, 1});
    }
    return contents;
}

XmModuleContents stereo_module() {
    XmModuleContents contents{2, 6, 125, 0, {0}, {empty_pattern(64, 2)},
                      {{full_scale_square(64), 0}, {full_scale_square(40), 255}}};
    place(contents.patterns[0], 2, 0, 0, XmCell{xm_note_c4, 1});
    place(contents.patterns[0], 2, 0, 1, XmCell{xm_note_c4, 2});
    return contents;
}

XmPlayer make_player(const XmModuleContents& contents, float sample_rate) {
    return XmPlayer(parse_xm(build_xm(contents)).value_or_stop(), sample_rate);
}

}  // namespace zeltra::test
