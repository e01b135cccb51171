/*
 * Parses XM bytes in file order: the song header and its 256-entry order table, then every
 * pattern, then every instrument with its sample headers followed by their data. Reads go through
 * a Cursor that decodes little-endian integers and throws runtime_error, naming the field, when a
 * read would pass the end. Each block's stored header size, not a fixed length, decides where the
 * next block starts, so any extra header bytes are skipped. read_xm_file turns a thrown error into
 * a result with no file and the message.
 */
#include "music/xm_file_reader.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zeltra::testing {
namespace {

// Holds a reference to the bytes, so the vector must outlive the cursor.
class Cursor {
public:
    explicit Cursor(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::uint8_t u8(const char* what) {
        need(1, what);
        return bytes_[offset_++];
    }
    std::uint16_t u16(const char* what) {
        // The low byte is read in its own statement because the evaluation order of two calls
        // inside one expression is unspecified.
        const std::uint8_t low = u8(what);
        return static_cast<std::uint16_t>(low | u8(what) << 8);
    }
    std::uint32_t u32(const char* what) {
        const std::uint16_t low = u16(what);
        return low | static_cast<std::uint32_t>(u16(what)) << 16;
    }
    // Returns the bytes raw, with any padding kept.
    std::string text(std::size_t length, const char* what) {
        need(length, what);
        std::string result(bytes_.begin() + static_cast<long>(offset_),
                           bytes_.begin() + static_cast<long>(offset_ + length));
        offset_ += length;
        return result;
    }
    void skip(std::size_t count, const char* what) {
        need(count, what);
        offset_ += count;
    }
    std::size_t offset() const { return offset_; }
    // Moves forward or back to any offset up to and including the end.
    void seek(std::size_t offset, const char* what) {
        if (offset > bytes_.size()) throw std::runtime_error(std::string(what) + " lies past the end of the file");
        offset_ = offset;
    }
    bool at_end() const { return offset_ == bytes_.size(); }

private:
    void need(std::size_t count, const char* what) const {
        if (offset_ + count > bytes_.size()) throw std::runtime_error(std::string(what) + " runs past the end of the file");
    }
    const std::vector<std::uint8_t>& bytes_;
    std::size_t offset_ = 0;
};

XmFilePattern read_pattern(Cursor& in, int channels) {
    // The stored length counts from the start of this 4-byte field, hence the 4 subtracted below.
    const std::uint32_t header_length = in.u32("pattern header length");
    const std::size_t header_start = in.offset() - 4;
    in.u8("packing type");
    XmFilePattern pattern;
    pattern.rows = in.u16("row count");
    const std::uint16_t packed_size = in.u16("packed size");
    in.seek(header_start + header_length, "pattern data");
    // Packed cell data must end exactly here.
    const std::size_t end = in.offset() + packed_size;
    // Cells are read row by row, each row holding `channels` cells.
    pattern.cells.resize(static_cast<std::size_t>(pattern.rows * channels));
    for (XmFileCell& cell : pattern.cells) {
        std::uint8_t* fields[] = {&cell.note, &cell.instrument, &cell.volume, &cell.effect, &cell.parameter};
        const std::uint8_t first = in.u8("pattern cell");
        // A set high bit means the low five bits list which fields follow, in the order note,
        // instrument, volume, effect, parameter. For example, 0x83 brings a note and an
        // instrument. Without it, the byte is the note itself and all four other fields follow.
        if (first & 0x80) {
            for (int i = 0; i < 5; ++i) {
                if (first & (1 << i)) *fields[i] = in.u8("packed cell field");
            }
        } else {
            *fields[0] = first;
            for (int i = 1; i < 5; ++i) *fields[i] = in.u8("cell field");
        }
    }
    // Catches a stored size that disagrees with the cells actually decoded.
    if (in.offset() != end) throw std::runtime_error("packed pattern data does not match its size");
    return pattern;
}

XmFileInstrument read_instrument(Cursor& in) {
    const std::size_t start = in.offset();
    // Like the pattern header, this size counts from its own field.
    const std::uint32_t header_size = in.u32("instrument header size");
    XmFileInstrument instrument;
    instrument.name = in.text(22, "instrument name");
    in.u8("instrument type");
    const std::uint16_t sample_count = in.u16("sample count");
    std::uint32_t sample_header_size = 40;
    // The sample header size is stored only when samples exist.
    if (sample_count > 0) sample_header_size = in.u32("sample header size");
    in.seek(start + header_size, "instrument header end");
    instrument.samples.resize(sample_count);
    // All sample headers come first, then the data of each sample in the same order.
    for (XmFileSample& sample : instrument.samples) {
        const std::size_t sample_start = in.offset();
        sample.length_bytes = in.u32("sample length");
        sample.loop_start_bytes = in.u32("loop start");
        sample.loop_length_bytes = in.u32("loop length");
        sample.volume = in.u8("sample volume");
        sample.finetune = static_cast<std::int8_t>(in.u8("finetune"));
        sample.type = in.u8("sample type");
        sample.panning = in.u8("sample panning");
        sample.relative_note = static_cast<std::int8_t>(in.u8("relative note"));
        in.seek(sample_start + sample_header_size, "sample header end");
    }
    for (XmFileSample& sample : instrument.samples) {
        // Type bit 0x10 marks 16-bit data. 8-bit data is skipped and left undecoded.
        if (!(sample.type & 0x10)) {
            in.skip(sample.length_bytes, "8-bit sample data");
            continue;
        }
        // 16-bit samples are stored as deltas that wrap in 16 bits. For example, deltas 100 and
        // 0xFFFF decode to 100 and then 99.
        std::uint16_t value = 0;
        for (std::uint32_t i = 0; i < sample.length_bytes / 2; ++i) {
            value = static_cast<std::uint16_t>(value + in.u16("16-bit sample data"));
            sample.data.push_back(static_cast<std::int16_t>(value));
        }
    }
    return instrument;
}

}  // namespace

XmReadResult read_xm_file(const std::vector<std::uint8_t>& bytes) {
    try {
        Cursor in(bytes);
        XmFile file;
        file.signature = in.text(17, "signature");
        file.module_name = in.text(20, "module name");
        file.marker = in.u8("0x1A marker");
        in.skip(20, "tracker name");
        file.version = in.u16("version");
        // The header size is measured from its own field.
        const std::size_t header_start = in.offset();
        file.header_size = in.u32("header size");
        file.song_length = in.u16("song length");
        file.restart_position = in.u16("restart position");
        file.channels = in.u16("channel count");
        file.pattern_count = in.u16("pattern count");
        file.instrument_count = in.u16("instrument count");
        file.flags = in.u16("flags");
        file.default_speed = in.u16("default speed");
        file.default_bpm = in.u16("default BPM");
        // The table always takes 256 bytes, but only the first song_length entries are kept.
        for (int i = 0; i < 256; ++i) {
            const std::uint8_t entry = in.u8("order table");
            if (i < file.song_length) file.order.push_back(entry);
        }
        in.seek(header_start + file.header_size, "end of the song header");
        for (int i = 0; i < file.pattern_count; ++i) file.patterns.push_back(read_pattern(in, file.channels));
        for (int i = 0; i < file.instrument_count; ++i) file.instruments.push_back(read_instrument(in));
        // Any byte left after the last instrument counts as an error.
        if (!in.at_end()) throw std::runtime_error("bytes follow the last instrument");
        return {std::move(file), {}};
    } catch (const std::runtime_error& error) {
        return {std::nullopt, error.what()};
    }
}

// Does not check that the file opened; the caller sees only the bytes read.
std::vector<std::uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace zeltra::testing
