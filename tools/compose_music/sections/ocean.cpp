// Under the ocean the beat halves (every eight rows): long gliding lead lines over slow
// chords, two to a pattern, and a bell answering on the beats.
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {
namespace {

xm::Pattern ocean(std::string_view chord_names, std::string_view line) {
    PatternWriter writer;
    const Progression chords = progression(chord_names, 32);
    half_time_drums(writer, 0, 64, 58);
    pads(writer, chords, 60);
    bass(writer, chords, "1.......5.......8.......5.......", 44);
    melody(writer, Channel::lead, Voice::lead, line, 0, 50, 0x08);
    arpeggio(writer, Channel::arp, Voice::bell, chords, "....5.......8.......T.......5...", "F4", 24);
    return writer.take();
}

}  // namespace

xm::Pattern ocean_drift() {
    return ocean("F G",
                 "A5 . . . . . . . . . . . ~G5 . . . F5 . . . . . . . E5 . . . C5 . . . "
                 "D5 . . . . . . . . . . . B4 . . . D5 . . . . . . . G5 . . . . . . . ");
}

xm::Pattern ocean_swell() {
    return ocean("Em Am",
                 "G5 . . . . . . . ~E5 . . . . . . . B4 . . . . . . . E5 . . . . . . . "
                 "C6 . . . . . . . B5 . . . A5 . . . . . . . . . . . E5 . . . . . . . ");
}

xm::Pattern ocean_return() {
    return ocean("Dm E",
                 "F5 . . . . . . . E5 . . . D5 . . . A4 . . . . . . . D5 . . . F5 . . . "
                 "G#5 . . . . . . . . . . . . . . . ~B5 . . . . . . . A5 . . . G#5 . . . ");
}

}  // namespace zeltra
