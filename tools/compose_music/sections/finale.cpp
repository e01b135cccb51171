// The ending in half time with the hook at half speed, a last hit under the final slide,
// then the outro at speed 6 that loops on itself for as long as the player runs.
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {

xm::Pattern ending_theme() {
    PatternWriter writer;
    const Progression chords = progression("Am F", 32);
    half_time_drums(writer, 0, 64, 60);
    crash(writer, 0);
    crash(writer, 8, 44);
    pads(writer, chords, 62);
    bass(writer, chords, "1.......5.......8.......5.......", 46);
    melody(writer, Channel::lead, Voice::lead,
           "A4 . . . . . C5 . . . . . E5 . . . . . . . D5 . . . C5 . . . B4 . . . "
           "C5 . . . . . . . . . . . A4 . . . . . . . . . . . . . . . . . . . ",
           0, 55);
    arpeggio(writer, Channel::arp, Voice::bell, chords, "1.......5.......8.......T.......", "F4", 28);
    return writer.take();
}

xm::Pattern ending_cadence() {
    PatternWriter writer;
    const Progression chords = progression("C G F E");
    half_time_drums(writer, 0, 48, 60);
    drums(writer, Channel::kick, Voice::kick, "x.......", 60, 48, 61);
    snare_roll(writer, 52, 61, 1, 24, 60);
    pads(writer, chords, 62);
    bass(writer, progression("C G F", 16), "1.......5.......", 46);
    melody(writer, Channel::bass, Voice::bass, "E1 . . . . . . . . . . . . E2 . . ", 48, 50);
    melody(writer, Channel::lead, Voice::lead,
           "G4 . . . . . C5 . . . . . E5 . . . "
           "D5 . . . . . . . B4 . . . . . . . "
           "C5 . . . . . . . A4 . . . . . . . "
           "B4 . . . . . . . G#4 . . . . E5 . . ",
           0, 55);
    arpeggio(writer, Channel::arp, Voice::bell, progression("C G F", 16), "1.......5.......", "F4", 28);
    // The final slide blinks in on row 61.
    crash(writer, 61);
    writer.note(61, Channel::kick, note_number("C4"), Voice::kick, 64);
    writer.note(61, Channel::arp, note_number("E5"), Voice::bell, 40);
    return writer.take();
}

xm::Pattern outro_loop() {
    // Eight seconds that end where they begin: the loop has no seam.
    PatternWriter writer;
    const Progression chords = progression("Am F C G");
    pads(writer, chords, 52);
    bass(writer, chords, "1...............", 32);
    drums(writer, Channel::kick, Voice::kick, "o...", 40);
    arpeggio(writer, Channel::arp, Voice::bell, chords, "1...5...8...5...", "F4", 24);
    melody(writer, Channel::lead, Voice::pluck,
           "E5 . . . . . . . D5 . . . C5 . . . "
           "C5 . . . . . . . A4 . . . . . . . "
           "G4 . . . C5 . . . E5 . . . . . . . "
           "D5 . . . . . . . B4 . . . . . . . ",
           0, 28);
    return writer.take();
}

}  // namespace zeltra
