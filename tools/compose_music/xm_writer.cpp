/*
 * Serialises a Module into XM bytes in file order: the song header, every pattern, then each
 * instrument's header, sample header and sample data. ByteWriter collects little-endian values and
 * zero-padded text. Each writer first checks the format's limits with check, which stops with a
 * message. Sizes, cell packing and delta encoding are all derived here, not taken from the module.
 */
#include "xm_writer.hpp"

#include <fmt/format.h>

#include <string_view>

#include "base/fatal.hpp"

namespace zeltra::xm {
namespace {

constexpr std::uint16_t format_version = 0x0104;
// 4 bytes for this field, eight 16-bit fields (16 bytes) and the 256-byte order table make 276.
constexpr std::uint32_t song_header_size = 276;  // counted from the size field itself
// The fields written below take 241 bytes, so write_instrument_header pads 22 zero bytes to reach
// 263.
constexpr std::uint32_t instrument_header_size = 263;
// 4 + 4 + 4 for the three lengths, six single bytes and a 22-byte name make 40.
constexpr std::uint32_t sample_header_size = 40;
constexpr std::size_t max_envelope_points = 12;

// Appends values to a growing byte vector, low byte first. take moves the bytes out, so the writer
// is spent afterwards.
class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value & 0xFF));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value & 0xFFFF));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    // Writes `text` padded with zero bytes to exactly `width` bytes.
    void text(std::string_view text, std::size_t width, std::string_view field) {
        // Overlong text stops the run instead of being cut. Shorter text is padded with zeros;
        // "Extended Module: " fills its 17 bytes exactly.
        check(text.size() <= width, fmt::format("{} \"{}\" is longer than {} bytes", field, text, width));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        zeros(width - text.size());
    }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

void write_song_header(ByteWriter& out, const Module& module) {
    // Every limit is checked before the first byte is written, so a bad module produces no partial
    // header.
    check(module.channels > 0 && module.channels <= 32 && module.channels % 2 == 0,
          fmt::format("channel count {} is not an even number from 2 to 32", module.channels));
    check(!module.order.empty() && module.order.size() <= 256,
          fmt::format("order list length {} is not 1 to 256", module.order.size()));
    check(module.patterns.size() <= 256, fmt::format("{} patterns are more than 256", module.patterns.size()));
    check(module.instruments.size() <= 128,
          fmt::format("{} instruments are more than 128", module.instruments.size()));
    check(module.restart_position < module.order.size(),
          fmt::format("restart position {} lies outside the order list", module.restart_position));
    // Every order entry must index an existing pattern, so a reader never looks up a pattern that
    // is absent.
    for (std::uint8_t pattern : module.order) {
        check(pattern < module.patterns.size(), fmt::format("order list names missing pattern {}", pattern));
    }

    out.text("Extended Module: ", 17, "signature");
    out.text(module.name, 20, "module name");
    out.u8(0x1A);
    out.text(module.tracker_name, 20, "tracker name");
    out.u16(format_version);
    out.u32(song_header_size);
    out.u16(static_cast<std::uint16_t>(module.order.size()));
    out.u16(module.restart_position);
    out.u16(static_cast<std::uint16_t>(module.channels));
    out.u16(static_cast<std::uint16_t>(module.patterns.size()));
    out.u16(static_cast<std::uint16_t>(module.instruments.size()));
    out.u16(module.linear_frequencies ? 1 : 0);
    out.u16(module.default_speed);
    out.u16(module.default_bpm);
    for (std::uint8_t pattern : module.order) out.u8(pattern);
    // The order table always occupies 256 bytes; unused entries are zero.
    out.zeros(256 - module.order.size());
}

// A cell is packed as a flag byte naming the fields that follow, unless all five follow.
void pack_cell(ByteWriter& out, const Cell& cell) {
    // Keeping the note at or below 97 keeps its top bit clear, so a raw note byte can never be
    // mistaken for a flag byte, which has 0x80 set.
    check(cell.note <= key_off, fmt::format("note value {} is above key off", cell.note));
    const std::uint8_t fields[] = {cell.note, cell.instrument, cell.volume, cell.effect, cell.parameter};
    std::uint8_t flags = 0;
    for (int i = 0; i < 5; ++i) {
        if (fields[i] != 0) flags = static_cast<std::uint8_t>(flags | (1 << i));
    }
    // When all five fields are set, the raw five bytes are one byte shorter than a flag byte plus
    // five. An empty cell packs to the single byte 0x80. A cell holding note 49 and instrument 3
    // packs to 0x83, 49, 3.
    if (flags == 0x1F) {
        for (std::uint8_t field : fields) out.u8(field);
        return;
    }
    out.u8(static_cast<std::uint8_t>(0x80 | flags));
    for (int i = 0; i < 5; ++i) {
        if (fields[i] != 0) out.u8(fields[i]);
    }
}

void write_pattern(ByteWriter& out, const Pattern& pattern, int channels) {
    check(pattern.channels == channels,
          fmt::format("a pattern has {} channels, the module {}", pattern.channels, channels));
    // Cells are packed into a separate buffer first, because the packed length goes in the header
    // ahead of the data. An empty 8-channel pattern packs to 512 bytes.
    ByteWriter packed;
    for (const Cell& cell : pattern.cells) pack_cell(packed, cell);
    check(packed.size() <= 0xFFFF, "packed pattern exceeds 65535 bytes");
    out.u32(9);  // pattern header size
    out.u8(0);   // packing type
    out.u16(static_cast<std::uint16_t>(rows_per_pattern));
    out.u16(static_cast<std::uint16_t>(packed.size()));
    out.append(packed.take());
}

void write_envelope_points(ByteWriter& out, const Envelope& envelope) {
    for (const EnvelopePoint& point : envelope.points) {
        out.u16(point.tick);
        out.u16(point.value);
    }
    // The table always takes 12 four-byte slots, 48 bytes, with unused slots zero. check_envelope
    // has already limited the count, so the subtraction cannot wrap.
    out.zeros((max_envelope_points - envelope.points.size()) * 4);
}

void check_envelope(const Envelope& envelope, const std::string& instrument) {
    check(envelope.points.size() <= max_envelope_points,
          fmt::format("instrument \"{}\" has more than 12 envelope points", instrument));
    for (std::size_t i = 0; i < envelope.points.size(); ++i) {
        check(envelope.points[i].value <= 64,
              fmt::format("instrument \"{}\" has an envelope value above 64", instrument));
        // Ticks must rise strictly from point to point; equal ticks are rejected too.
        check(i == 0 || envelope.points[i].tick > envelope.points[i - 1].tick,
              fmt::format("instrument \"{}\" has envelope ticks that do not rise", instrument));
    }
    check(envelope.points.empty() || envelope.sustain_point < envelope.points.size(),
          fmt::format("instrument \"{}\" has its sustain point outside its envelope", instrument));
}

void write_instrument_header(ByteWriter& out, const Instrument& instrument) {
    const Envelope& envelope = instrument.volume_envelope;
    // Validation runs before writing, and start is taken before the size field, so the padding
    // below counts the whole header.
    check_envelope(envelope, instrument.name);
    const std::size_t start = out.size();
    out.u32(instrument_header_size);
    out.text(instrument.name, 22, "instrument name");
    out.u8(0);   // instrument type
    out.u16(1);  // one sample
    out.u32(sample_header_size);
    out.zeros(96);  // every key plays sample 0
    write_envelope_points(out, envelope);
    write_envelope_points(out, Envelope{});  // no panning envelope
    out.u8(static_cast<std::uint8_t>(envelope.points.size()));
    out.u8(0);
    out.u8(envelope.sustain_point);
    out.u8(0);  // volume loop start
    out.u8(0);  // volume loop end
    out.zeros(3);  // panning sustain, loop start, loop end
    // Only an envelope with points is switched on, always with sustain; an empty envelope leaves
    // the volume envelope off.
    out.u8(envelope.points.empty() ? 0 : 0b011);  // on, with sustain
    out.u8(0);
    out.u8(instrument.vibrato.type);
    out.u8(instrument.vibrato.sweep);
    out.u8(instrument.vibrato.depth);
    out.u8(instrument.vibrato.rate);
    out.u16(instrument.fadeout);
    out.zeros(instrument_header_size - (out.size() - start));
}

void write_sample_header(ByteWriter& out, const Sample& sample) {
    const auto frames = static_cast<std::uint32_t>(sample.data.size());
    check(sample.volume <= 64, fmt::format("sample \"{}\" has volume {} above 64", sample.name, sample.volume));
    if (sample.loop != Loop::none) {
        check(sample.loop_length > 0 && sample.loop_start + sample.loop_length <= frames,
              fmt::format("sample \"{}\" has its loop outside its data", sample.name));
    }
    const bool looped = sample.loop != Loop::none;
    // 1000 frames become 2000 bytes, and a loop from frame 200 of length 800 becomes 400 and 1600.
    out.u32(frames * 2);  // lengths count bytes; the data is 16-bit
    out.u32(looped ? sample.loop_start * 2 : 0);
    out.u32(looped ? sample.loop_length * 2 : 0);
    out.u8(sample.volume);
    out.u8(static_cast<std::uint8_t>(sample.finetune));
    // The loop type sits in the low bits, and 0x10 marks the data as 16-bit, matching the doubled
    // lengths.
    out.u8(static_cast<std::uint8_t>(static_cast<std::uint8_t>(sample.loop) | 0x10));
    out.u8(sample.panning);
    out.u8(static_cast<std::uint8_t>(sample.relative_note));
    out.u8(0);  // delta-encoded data
    out.text(sample.name, 22, "sample name");
}

// Sample data is stored as differences between successive values, wrapping at 16 bits.
void write_sample_data(ByteWriter& out, const Sample& sample) {
    // Starting from 0 makes the first delta the first value itself. For example, 100, 90, -5 are
    // stored as 100, 0xFFF6 (-10) and 0xFFA1 (-95).
    std::uint16_t previous = 0;
    for (std::int16_t value : sample.data) {
        const auto current = static_cast<std::uint16_t>(value);
        out.u16(static_cast<std::uint16_t>(current - previous));
        previous = current;
    }
}

}  // namespace

std::vector<std::uint8_t> write_module(const Module& module) {
    ByteWriter out;
    write_song_header(out, module);
    // All patterns come before any instrument, and each instrument's sample data directly follows
    // its two headers.
    for (const Pattern& pattern : module.patterns) write_pattern(out, pattern, module.channels);
    for (const Instrument& instrument : module.instruments) {
        write_instrument_header(out, instrument);
        write_sample_header(out, instrument.sample);
        write_sample_data(out, instrument.sample);
    }
    return out.take();
}

}  // namespace zeltra::xm
