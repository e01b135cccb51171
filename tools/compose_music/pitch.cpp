/*
 * Turns note and chord names into XM note numbers and chord roots. Both parsers share
 * read_pitch_class, and note_in_range folds a pitch class into a twelve-note window for placing
 * chord tones.
 */
#include "pitch.hpp"

#include <fmt/format.h>

#include <string>

#include "base/fatal.hpp"

namespace zeltra {
namespace {

constexpr std::string_view letters = "C D EF G A B";  // index = semitone of the letter

// Reads a letter with an optional '#' or 'b'; returns the semitone and the characters used.
std::pair<int, std::size_t> read_pitch_class(std::string_view text, std::string_view whole) {
    // A leading space is refused by hand because find would otherwise match the gap after C and
    // read it as semitone 1.
    const std::size_t letter = text.empty() || text[0] == ' ' ? std::string_view::npos : letters.find(text[0]);
    check(letter != std::string_view::npos, fmt::format("\"{}\" does not start with a note letter", whole));
    int semitone = static_cast<int>(letter);
    std::size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return {semitone, used};  // -1 for Cb and 12 for B#: the octave digit decides
}

}  // namespace

std::uint8_t note_number(std::string_view name) {
    const auto [semitone, used] = read_pitch_class(name, name);
    check(name.size() == used + 1 && name[used] >= '0' && name[used] <= '7',
          fmt::format("\"{}\" is not a note name with an octave 0 to 7", name));
    // C-0 is 1, so "A4" gives 1 + 48 + 9 = 58; "Cb0" gives 0 and "B#7" gives 97, both refused
    // below.
    const int number = 1 + (name[used] - '0') * 12 + semitone;
    check(number >= 1 && number <= 96, fmt::format("\"{}\" lies outside the XM note range", name));
    return static_cast<std::uint8_t>(number);
}

Chord parse_chord(std::string_view name) {
    const auto [semitone, used] = read_pitch_class(name, name);
    const std::string_view quality = name.substr(used);
    check(quality.empty() || quality == "m", fmt::format("\"{}\" is neither a major nor a minor chord", name));
    // Wraps accidentals round the octave: Cb (-1) becomes 11, B# (12) becomes 0.
    return {(semitone + 12) % 12, quality == "m"};
}

std::uint8_t note_in_range(int semitone, std::uint8_t lowest) {
    // lowest - 1 counts semitones from C-0, so it shares lowest's pitch class. The double modulo
    // keeps the offset in 0..11 for negative differences. For A (9) from F4 (54): (9 - 53) % 12 =
    // -8, then +12 gives 4, so the note is 58, A4.
    const int offset = ((semitone - (lowest - 1)) % 12 + 12) % 12;
    return static_cast<std::uint8_t>(lowest + offset);
}

}  // namespace zeltra
