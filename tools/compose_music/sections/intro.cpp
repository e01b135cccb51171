// The opening at 120 BPM, speed 6 (a beat is four rows, half a second): pads and bells over
// the title, a pulse joining, the hook first heard on the bell, then a break that slows down.
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {

xm::Pattern intro_dawn() {
    PatternWriter writer;
    // The first chord fades in from almost nothing while the title appears.
    const Progression chords = progression("Am F C G");
    pads(writer, progression("Am", 16), 4);
    volume_slide(writer, Channel::pad, 0, 12, 0x10);
    pads(writer, progression("F C G", 16, 16), 58);
    arpeggio(writer, Channel::arp, Voice::bell, chords, "1...5...8...5...", "F4", 26);
    return writer.take();
}

xm::Pattern intro_pulse() {
    PatternWriter writer;
    const Progression chords = progression("Am F C G");
    pads(writer, chords, 58);
    bass(writer, chords, "1.......5.......", 36);
    drums(writer, Channel::kick, Voice::kick, "x...", 40);
    arpeggio(writer, Channel::arp, Voice::bell, chords, "1.5.8.5.T.5.8.5.", "F4", 24);
    return writer.take();
}

xm::Pattern intro_melody() {
    PatternWriter writer;
    const Progression chords = progression("Am F Dm E");
    pads(writer, chords, 58);
    bass(writer, chords, "1.......1...5...", 40);
    drums(writer, Channel::kick, Voice::kick, "x...", 44);
    drums(writer, Channel::hats, Voice::closed_hat, "..o.", 36);
    drums(writer, Channel::snare, Voice::snare, "............-...", 40, 0, 48);
    snare_roll(writer, 56, 64, 2, 16, 36);
    melody(writer, Channel::lead, Voice::bell,
           "A4 . . C5 . . E5 . . . D5 . C5 . B4 . "
           "C5 . . . . . A4 . . . . . . . . . "
           "F4 . . A4 . . D5 . . . F5 . E5 . D5 . "
           "E5 . . . . . B4 . . . . . G#4 . B4 . ",
           0, 40);
    arpeggio(writer, Channel::arp, Voice::pluck, chords, "..1...5...8...5.", "A3", 26);
    return writer.take();
}

xm::Pattern slowing_break() {
    // The tempo falls through the pattern and the last five rows crawl at 32 BPM: the roll
    // and the riser build while everything else holds its breath.
    PatternWriter writer;
    const Progression chords = progression("Am F Dm E");
    pads(writer, chords, 54);
    bass(writer, progression("Am F Dm", 16), "1...............", 40);
    melody(writer, Channel::bass, Voice::bass, "E1 . . . . . . . . . . E2 . . . . ", 48, 44);
    drums(writer, Channel::kick, Voice::kick, "x...", 44, 0, 32);
    drums(writer, Channel::hats, Voice::closed_hat, "..o.", 32, 0, 32);
    melody(writer, Channel::lead, Voice::lead,
           "E5 . . . . . . . D5 . . . C5 . . . "
           "C5 . . . . . . . A4 . . . . . . . "
           "D5 . . . F5 . . . A5 . . . G5 . F5 . "
           "E5 . . . . . . . G#5 . . B5 . . . . ",
           0, 48);
    arpeggio(writer, Channel::arp, Voice::bell, progression("Am F Dm", 16), "1...5...8...T...", "F4", 22);
    snare_roll(writer, 40, 51, 2, 14, 30);
    snare_roll(writer, 51, 59, 1, 30, 44);
    riser(writer, 43, "D#4", 48);  // ends as row 59 begins
    crash(writer, 59);
    writer.note(59, Channel::kick, note_number("C4"), Voice::kick, 64);
    writer.note(59, Channel::arp, note_number("E5"), Voice::bell, 40);
    snare_roll(writer, 60, 64, 1, 40, 64);
    return writer.take();
}

}  // namespace zeltra
