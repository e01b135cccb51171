// Between ocean and smoke: the drive returns, breaks off under the blank picture and comes
// back for the three slides.
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {

xm::Pattern slides_break() {
    PatternWriter writer;
    drive_drums(writer, 0, 32, 60);
    crash(writer, 0);
    pads(writer, progression("Am F C G"), 54);
    bass(writer, progression("Am F"), gallop, 46);
    bass(writer, progression("C G", 16, 32), "1...............", 40);
    melody(writer, Channel::lead, Voice::lead, bars_of(hook_call, 0, 2), 0, 44);
    arpeggio(writer, Channel::arp, Voice::bell, progression("C G", 16, 32), "1.5.8.5.T.5.8.5.", "F4", 26);
    drums(writer, Channel::kick, Voice::kick, "o...", 40, 32, 48);
    snare_roll(writer, 48, 64, 1, 16, 52);
    drums(writer, Channel::kick, Voice::kick, "x...", 52, 48, 64);
    riser(writer, 40, "G4", 52);
    volume_slide(writer, Channel::pad, 50, 62, 0x01);  // the pad steps aside for the riser
    return writer.take();
}

xm::Pattern slides_groove() { return hook_section(hook_answer, {0, 16, 32}); }

}  // namespace zeltra
