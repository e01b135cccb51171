/*
 * Shared building blocks for the sections, all writing into a caller's PatternWriter. Melodies are
 * strings of whitespace-separated tokens, one per row: a note name, '.' to leave the row empty or
 * '^' for a key off, a note optionally prefixed by '~' and suffixed by "@volume". transpose,
 * delayed and bars_of rewrite such strings before melody plays them, and the groove and hit
 * helpers write drums and single events. hook_section puts these together into one whole pattern.
 */
#include "arrangement.hpp"

#include <sstream>

namespace zeltra {

const std::string_view hook_call =
    "A4 . . C5 . . E5 . . . D5 . C5 . B4 . "
    "C5 . . . . . A4 . . . . . . . ^ . "
    "G4 . . C5 . . E5 . . . G5 . E5 . D5 . "
    "D5 . . . . . B4 . . . . . G4 . B4 . ";

const std::string_view hook_answer =
    "A4 . . C5 . . E5 . . . A5 . G5 . E5 . "
    "F5 . . . . . E5 . . . . . C5 . . . "
    "E5 . . G5 . . E5 . . . D5 . C5 . D5 . "
    "B4 . . . . . . . G4 . . . B4 . D5 . ";

// Chord-tone characters as chord_figure reads them: '1' the root, '8' the octave, '^' a key off.
const std::string_view gallop = "^111^111^111^118";

std::string transpose(std::string_view tokens, int semitones) {
    static constexpr const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    std::istringstream in{std::string(tokens)};
    std::string result, token;
    while (in >> token) {
        std::string prefix, suffix;
        if (token.front() == '~') {
            prefix = "~";
            token.erase(0, 1);
        }
        // The '~' prefix and '@' suffix are cut off and put back around the moved note, so glides
        // and volumes survive transposing.
        if (const std::size_t at = token.find('@'); at != std::string::npos) {
            suffix = token.substr(at);
            token.erase(at);
        }
        // Rests and key offs have no pitch and pass through unchanged.
        if (token != "." && token != "^") {
            // This relies on note_number(name) - 1 splitting as twelve times the octave plus an
            // index into names. Under that reading A4 gives 57, and with semitones = 3 it becomes
            // 60, written as "C5". `semitones` must keep the result at zero or above for the index
            // and octave to stay in range.
            const int number = note_number(token) - 1 + semitones;
            token = std::string(names[number % 12]) + std::to_string(number / 12);
        }
        result += prefix + token + suffix + ' ';
    }
    return result;
}

std::string delayed(std::string_view tokens, int rows) {
    std::istringstream in{std::string(tokens)};
    std::string result, token;
    for (int index = 0; index < rows; ++index) result += ". ";
    // Output is capped at xm::rows_per_pattern tokens in all, so the tail of the melody that would
    // spill past the pattern is dropped. With rows = 3 and the 64-token hook, 3 rests lead into
    // the hook's first 61 tokens.
    for (int index = rows; in >> token && index < xm::rows_per_pattern; ++index) result += token + ' ';
    return result;
}

std::string bars_of(std::string_view tokens, int first, int count) {
    std::istringstream in{std::string(tokens)};
    std::string result, token;
    // Token i is kept when first * 16 <= i < (first + count) * 16. For first 1 and count 2, tokens
    // 16 to 47 are kept; a melody that is too short simply yields fewer.
    for (int index = 0; in >> token && index < (first + count) * 16; ++index) {
        if (index >= first * 16) result += token + ' ';
    }
    return result;
}

// Each string is one sixteen-row bar, repeated from first_row, and its letters pick a volume from
// `level`. Both hats share one channel, but their hits fall on different rows (closed on 0, 3, 4,
// 7, ..., open on 2, 6, 10, 14), so neither overwrites the other.
void drive_drums(PatternWriter& writer, int first_row, int end_row, int level) {
    drums(writer, Channel::kick, Voice::kick, "X...x...x...x...", level, first_row, end_row);
    drums(writer, Channel::snare, Voice::clap, "....X.......X..o", level, first_row, end_row);
    drums(writer, Channel::hats, Voice::closed_hat, "o..-o..-o..-o..x", level, first_row, end_row);
    drums(writer, Channel::hats, Voice::open_hat, "..x...x...x...x.", level, first_row, end_row);
}

void half_time_drums(PatternWriter& writer, int first_row, int end_row, int level) {
    // The kick and snare figures are thirty-two rows, two bars, while the hats repeat every bar.
    drums(writer, Channel::kick, Voice::kick, "X.......x.......x.......x.....o.", level, first_row, end_row);
    drums(writer, Channel::snare, Voice::snare, "........X...............X.......", level, first_row, end_row);
    drums(writer, Channel::hats, Voice::closed_hat, "x.o.-.o.x.o.-.o.", level, first_row, end_row);
}

void snare_roll(PatternWriter& writer, int first_row, int end_row, int step, int from_volume, int to_volume) {
    // Volume rises linearly from from_volume at first_row toward to_volume at end_row - 1. For
    // rows 48 to 64 with step 2 and volumes 20 to 64, span is 15 and the last hit, at row 62, gets
    // 20 + 44 * 14 / 15 = 61. The max keeps ranges of one or two rows from dividing by zero.
    const int span = std::max(1, end_row - first_row - 1);
    for (int row = first_row; row < end_row; row += step) {
        const int volume = from_volume + (to_volume - from_volume) * (row - first_row) / span;
        writer.note(row, Channel::snare, note_number("C4"), Voice::snare, volume);
    }
}

void volume_slide(PatternWriter& writer, Channel channel, int first_row, int end_row, std::uint8_t parameter) {
    // The effect is written on every row of the range, so the slide runs over the whole span.
    for (int row = first_row; row < end_row; ++row) writer.effect(row, channel, Effect::volume_slide, parameter);
}

void crash(PatternWriter& writer, int row, int volume) {
    writer.note(row, Channel::fx, note_number("C4"), Voice::crash, volume);
}

void riser(PatternWriter& writer, int row, std::string_view note, int volume) {
    writer.note(row, Channel::fx, note_number(note), Voice::riser, volume);
}

void zap(PatternWriter& writer, int row, std::string_view note, int volume) {
    writer.note(row, Channel::arp, note_number(note), Voice::zap, volume);
    // The portamento sits on the note's own row, so the pitch starts falling as soon as the zap
    // sounds.
    writer.effect(row, Channel::arp, Effect::portamento_down, 0x18);
}

xm::Pattern hook_section(std::string_view hook, std::initializer_list<int> crash_rows) {
    PatternWriter writer;
    const Progression chords = progression("Am F C G");
    drive_drums(writer, 0, 64, 60);
    pads(writer, chords, 50);
    bass(writer, chords, gallop, 46);
    melody(writer, Channel::lead, Voice::lead, hook, 0, 53);
    // The echo is the hook three rows late on the arpeggio channel, much quieter than the lead.
    melody(writer, Channel::arp, Voice::lead, delayed(hook, 3), 0, 22);
    // Only a crash on row 0 plays at full volume; later ones are softer.
    for (int row : crash_rows) crash(writer, row, row == 0 ? 64 : 50);
    return writer.take();
}

}  // namespace zeltra
