#pragma once
// Note names and chords of the score, read from short texts ("C#5", "Am").
#include <cstdint>
#include <string_view>

namespace zeltra {

// XM note number of a name such as "A4", "C#5" or "Bb3" (C-0 is 1). Stops on a bad name.
std::uint8_t note_number(std::string_view name);

struct Chord {
    int root = 0;  // semitone above C, 0..11
    bool minor = false;

    int third() const { return minor ? 3 : 4; }
};

// "Am", "F", "C#m", "Bb" ... Stops on a bad name.
Chord parse_chord(std::string_view name);

// The note of `semitone` (0..11 above C) that lies in [lowest, lowest + 11].
std::uint8_t note_in_range(int semitone, std::uint8_t lowest);

}  // namespace zeltra
