// The bolts: a staccato riff in the high octave and laser zaps diving between the beats.
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {
namespace {

const std::string_view riff_rise =
    "A5 . ^ A5 . ^ G5 . ^ E5 . ^ G5 . A5 ^ "
    "B5 . ^ B5 . ^ A5 . ^ G5 . ^ D5 . ^ . "
    "C6 . ^ C6 . ^ A5 . ^ F5 . ^ A5 . C6 ^ "
    "B5 . . . . . G5 . . . D5 . G5 . B5 . ";

const std::string_view riff_fall =
    "A5 . ^ A5 . ^ G5 . ^ E5 . ^ G5 . A5 ^ "
    "B5 . ^ B5 . ^ A5 . ^ G5 . ^ D5 . ^ . "
    "C6 . ^ C6 . ^ A5 . ^ F5 . ^ E5 . F5 ^ "
    "E5 . . . . . G#5 . . . B5 . . . . . ";

const std::string_view riff_turn =
    "F5 . ^ F5 . ^ E5 . ^ D5 . ^ F5 . A5 ^ "
    "A5 . ^ A5 . ^ G5 . ^ F5 . ^ C5 . ^ . "
    "B4 . ^ D5 . ^ G5 . ^ B5 . ^ D6 . ^ . "
    "B5 . . . . . . . G#5 . . . . . . . ";

// Zaps on the off-beats between claps, alternating high and low, in the arpeggio's channel
// so they never cut a crash.
void zaps(PatternWriter& writer, int first_row, int end_row) {
    for (int row = first_row; row < end_row; row += 16) {
        zap(writer, row + 6, "C6", 40);
        zap(writer, row + 14, "G5", 34);
    }
}

PatternWriter bolts(std::string_view chord_names, std::string_view riff, int zap_end) {
    PatternWriter writer;
    const Progression chords = progression(chord_names);
    drive_drums(writer, 0, 64, 62);
    pads(writer, chords, 46);
    bass(writer, chords, "^118^118^118^158", 46);
    melody(writer, Channel::lead, Voice::lead, riff, 0, 48);
    zaps(writer, 0, zap_end);
    return writer;
}

}  // namespace

xm::Pattern bolts_first() {
    PatternWriter writer = bolts("Am G F G", riff_rise, 64);
    crash(writer, 0);
    crash(writer, 48, 48);
    return writer.take();
}

xm::Pattern bolts_second() {
    PatternWriter writer = bolts("Am G F E", riff_fall, 64);
    crash(writer, 16, 48);
    return writer.take();
}

xm::Pattern bolts_turn() {
    PatternWriter writer = bolts("Dm F G E", riff_turn, 32);
    riser(writer, 40, "G4", 52);
    return writer.take();
}

}  // namespace zeltra
