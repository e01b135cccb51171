// The drop: speed 4 at 120 BPM makes a beat of four rows 180 beats a minute. Full drums,
// a galloping bass and the hook, echoed a dotted eighth later, over the spinning discs.
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {

xm::Pattern drop_call() { return hook_section(hook_call, {0, 48}); }

xm::Pattern drop_answer() { return hook_section(hook_answer, {16}); }

xm::Pattern disc_arpeggio() {
    // The lead rests; the pluck carries the harmony in sixteenths and a roll leads to the bolts.
    PatternWriter writer;
    const Progression chords = progression("F G Am Am");
    drive_drums(writer, 0, 48, 60);
    drums(writer, Channel::kick, Voice::kick, "x...", 60, 48, 64);
    snare_roll(writer, 48, 64, 1, 20, 56);
    pads(writer, chords, 52);
    bass(writer, chords, gallop, 46);
    arpeggio(writer, Channel::arp, Voice::pluck, chords, "1358T853", "A3", 36);
    writer.key_off(0, Channel::lead);
    melody(writer, Channel::lead, Voice::bell, "A5 . . . . . . . . . . . G5 . . . ", 32, 34);
    riser(writer, 40, "G4", 52);
    return writer.take();
}

}  // namespace zeltra
