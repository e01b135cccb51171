#pragma once
// The score's shorthand: drum steps, melody tokens and chord progressions written as short
// texts, turned into pattern cells here.
#include <string_view>
#include <vector>

#include "pattern_writer.hpp"
#include "pitch.hpp"

namespace zeltra {

// Drum steps, one character per row, the text repeated from `first_row` to `end_row`:
// 'X' full level, 'x' strong, 'o' soft, '-' ghost, '.' rest.
void drums(PatternWriter& writer, Channel channel, Voice voice, std::string_view steps, int level,
           int first_row = 0, int end_row = 64);

// Melody tokens separated by spaces, one per row from `first_row`: a note name strikes it
// ("A4", "C#5"), "A4@40" strikes it at volume 40, "~A4" glides to it, "^" releases the
// note and "." lets it ring.
void melody(PatternWriter& writer, Channel channel, Voice voice, std::string_view tokens, int first_row,
            int volume, std::uint8_t glide_speed = 0x0C);

struct Progression {
    std::vector<Chord> chords;
    int rows_per_chord = 16;
    int first_row = 0;

    int start_of(std::size_t index) const { return first_row + static_cast<int>(index) * rows_per_chord; }
};

// "Am F C G": one chord per `rows_per_chord` rows, starting at `first_row`.
Progression progression(std::string_view names, int rows_per_chord = 16, int first_row = 0);

// Strikes each chord as one pad note (the triad samples) at the start of its rows.
void pads(PatternWriter& writer, const Progression& chords, int volume);

// Chord tones over every chord, repeated through its rows: '1' root, '3' third, '5' fifth,
// '8' root an octave up, 'T' third an octave up, '^' release, '.' rest. Roots lie from
// `lowest_root` up.
void arpeggio(PatternWriter& writer, Channel channel, Voice voice, const Progression& chords,
              std::string_view figure, std::string_view lowest_root, int volume);

// The same figures on the bass, roots from E1 up.
void bass(PatternWriter& writer, const Progression& chords, std::string_view figure, int volume);

}  // namespace zeltra
