/*
 * Fills one pattern's cells with notes, key-offs, glides and effects. Each write first checks that
 * the field it claims is still empty, so two parts of the score landing on the same note or effect
 * column stop the generator. All public calls reach the cell through cell(), which bounds the row.
 */
#include "pattern_writer.hpp"

#include <fmt/format.h>

#include "base/fatal.hpp"

namespace zeltra {

// The row must lie in 0 to rows_per_pattern - 1 before any field is touched; the channel's enum
// value is its column.
xm::Cell& PatternWriter::cell(int row, Channel channel) {
    check(row >= 0 && row < xm::rows_per_pattern, fmt::format("row {} lies outside a pattern", row));
    return pattern_.at(row, static_cast<int>(channel));
}

void PatternWriter::set_volume(xm::Cell& target, int volume, int row) {
    check(volume >= 0 && volume <= 64, fmt::format("volume {} on row {} is not 0 to 64", volume, row));
    // XM volume-column command: 0x10 plus 0 to 64 sets the volume, so volume 40 is written as
    // 0x38.
    target.volume = static_cast<std::uint8_t>(0x10 + volume);
}

void PatternWriter::note(int row, Channel channel, std::uint8_t note, Voice voice, int volume) {
    xm::Cell& target = cell(row, channel);
    // A key-off already in the cell counts as a note, so a strike cannot share a row with it.
    check(target.note == 0, fmt::format("row {} channel {} already holds a note", row, static_cast<int>(channel)));
    target.note = note;
    target.instrument = static_cast<std::uint8_t>(voice);
    set_volume(target, volume, row);
}

void PatternWriter::key_off(int row, Channel channel) {
    xm::Cell& target = cell(row, channel);
    check(target.note == 0, fmt::format("row {} channel {} already holds a note", row, static_cast<int>(channel)));
    target.note = xm::key_off;
}

void PatternWriter::glide(int row, Channel channel, std::uint8_t note, std::uint8_t speed, int volume) {
    xm::Cell& target = cell(row, channel);
    check(target.note == 0, fmt::format("row {} channel {} already holds a note", row, static_cast<int>(channel)));
    target.note = note;
    set_volume(target, volume, row);
    // No instrument is written, so the channel keeps its current sample, and the portamento passes
    // the same occupied-effect check.
    effect(row, channel, Effect::tone_portamento, speed);
}

void PatternWriter::effect(int row, Channel channel, Effect effect, std::uint8_t parameter) {
    xm::Cell& target = cell(row, channel);
    check(target.effect == 0 && target.parameter == 0,
          fmt::format("row {} channel {} already holds an effect", row, static_cast<int>(channel)));
    target.effect = static_cast<std::uint8_t>(effect);
    target.parameter = parameter;
}

}  // namespace zeltra
