/*
 * Turns the composing notation into PatternWriter calls. Step strings hold one character per row
 * and repeat over a row range (drum grooves and chord figures); melody strings hold
 * whitespace-separated tokens, one per row, starting at a first row. Chord names become a
 * Progression whose chords each last rows_per_chord rows from start_of(index). Pads strike once
 * per chord, while bass and arpeggio go through chord_figure, which turns each figure character
 * into a semitone offset above a root placed by note_in_range. Unknown characters and malformed
 * volumes stop the program through fatal_stop or check.
 */
#include "notation.hpp"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "base/fatal.hpp"

namespace zeltra {
namespace {

// Calls `step(row, character)` for `pattern` repeated over rows [first_row, end_row).
template <typename Step>
void repeat_over_rows(std::string_view pattern, int first_row, int end_row, Step step) {
    // An empty pattern would make the modulo below divide by zero.
    check(!pattern.empty(), "an empty step pattern");
    for (int row = first_row; row < end_row; ++row) {
        // Indexing counts from first_row, not from row 0, so the pattern starts on the range's own
        // first row. With first_row 4 and a 16-character pattern, row 20 reads character 0.
        step(row, pattern[static_cast<std::size_t>(row - first_row) % pattern.size()]);
    }
}

std::vector<std::string_view> split_tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    // Only spaces separate tokens. Runs of spaces are skipped, so no token is ever empty.
    while (start < text.size()) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        // find returns npos when no space follows, and the min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = end;
    }
    return tokens;
}

int drum_volume(char step, int level) {
    switch (step) {
    case 'X': return level;
    // Integer fractions of `level`: at 60 these give X 60, x 48, o 33 and - 21.
    case 'x': return level * 4 / 5;
    case 'o': return level * 11 / 20;
    case '-': return level * 7 / 20;
    default: fatal_stop(fmt::format("'{}' is not a drum step", step));
    }
}

int semitones_of(char tone, const Chord& chord) {
    switch (tone) {
    case '1': return 0;
    case '3': return chord.third();
    case '5': return 7;
    case '8': return 12;
    // 'T' is the chord's third an octave up.
    case 'T': return 12 + chord.third();
    default: fatal_stop(fmt::format("'{}' is not a chord tone", tone));
    }
}

// Plays a chord-tone figure over each chord of `chords` on `channel`.
void chord_figure(PatternWriter& writer, Channel channel, Voice voice, const Progression& chords,
                  std::string_view figure, std::uint8_t lowest_root, int volume) {
    for (std::size_t index = 0; index < chords.chords.size(); ++index) {
        const Chord& chord = chords.chords[index];
        const int start = chords.start_of(index);
        // The root is placed relative to lowest_root by note_in_range, and every figure tone is an
        // offset above it.
        const std::uint8_t root = note_in_range(chord.root, lowest_root);
        repeat_over_rows(figure, start, start + chords.rows_per_chord, [&](int row, char tone) {
            if (tone == '.') return;
            if (tone == '^') return writer.key_off(row, channel);
            // The sum is narrowed to a byte, so root plus offset must fit the note range.
            writer.note(row, channel, static_cast<std::uint8_t>(root + semitones_of(tone, chord)), voice, volume);
        });
    }
}

}  // namespace

void drums(PatternWriter& writer, Channel channel, Voice voice, std::string_view steps, int level, int first_row,
           int end_row) {
    repeat_over_rows(steps, first_row, end_row, [&](int row, char step) {
        // Every drum hit is written at C4; only the voice and the volume differ.
        if (step != '.') writer.note(row, channel, note_number("C4"), voice, drum_volume(step, level));
    });
}

void melody(PatternWriter& writer, Channel channel, Voice voice, std::string_view tokens, int first_row, int volume,
            std::uint8_t glide_speed) {
    int row = first_row;
    // Every token, including '.' and '^', moves one row on, so a melody takes as many rows as it
    // has tokens.
    for (std::string_view token : split_tokens(tokens)) {
        if (token == "^") {
            writer.key_off(row, channel);
        } else if (token != ".") {
            // A glide passes no voice, so it keeps whatever instrument the channel already has and
            // slides at glide_speed.
            const bool glides = token.front() == '~';
            if (glides) token.remove_prefix(1);
            int note_volume = volume;
            if (const std::size_t at = token.find('@'); at != std::string_view::npos) {
                const std::string_view digits = token.substr(at + 1);
                // The digits after '@' must be all of the rest of the token: "A4@" and "A4@40x"
                // both stop here.
                const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), note_volume);
                check(parsed.ec == std::errc{} && parsed.ptr == digits.data() + digits.size(),
                      fmt::format("\"{}\" has no volume after '@'", token));
                token = token.substr(0, at);
            }
            if (glides) {
                writer.glide(row, channel, note_number(token), glide_speed, note_volume);
            } else {
                writer.note(row, channel, note_number(token), voice, note_volume);
            }
        }
        ++row;
    }
}

Progression progression(std::string_view names, int rows_per_chord, int first_row) {
    Progression result{{}, rows_per_chord, first_row};
    for (std::string_view name : split_tokens(names)) result.chords.push_back(parse_chord(name));
    return result;
}

void pads(PatternWriter& writer, const Progression& chords, int volume) {
    for (std::size_t index = 0; index < chords.chords.size(); ++index) {
        const Chord& chord = chords.chords[index];
        // Each pad plays once at its chord's first row, rooted relative to F3. A minor chord takes
        // the minor-triad pad, since the pad sample itself holds the whole chord.
        writer.note(chords.start_of(index), Channel::pad, note_in_range(chord.root, note_number("F3")),
                    chord.minor ? Voice::pad_minor : Voice::pad_major, volume);
    }
}

void bass(PatternWriter& writer, const Progression& chords, std::string_view figure, int volume) {
    chord_figure(writer, Channel::bass, Voice::bass, chords, figure, note_number("E1"), volume);
}

void arpeggio(PatternWriter& writer, Channel channel, Voice voice, const Progression& chords,
              std::string_view figure, std::string_view lowest_root, int volume) {
    chord_figure(writer, channel, voice, chords, figure, note_number(lowest_root), volume);
}

}  // namespace zeltra
