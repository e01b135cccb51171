// The smoke: one layer joins with every beam (kick and bass, hats, claps and pluck, lead),
// then four patterns at full strength with a crash and a bell flourish wherever a shape
// rises out of the smoke (rows 0-2 of every bar).
#include "arrangement.hpp"
#include "sections.hpp"

namespace zeltra {
namespace {

const Progression& smoke_chords() {
    static const Progression chords = progression("Am F C G");
    return chords;
}

}  // namespace

xm::Pattern smoke_one_beam() {
    PatternWriter writer;
    pads(writer, smoke_chords(), 38);
    writer.key_off(0, Channel::lead);
    drums(writer, Channel::kick, Voice::kick, "x...", 48, 8, 64);
    bass(writer, progression("F C G", 16, 16), "1.......1.......", 34);
    melody(writer, Channel::bass, Voice::bass, "A1 . . . . . . . ", 8, 34);
    arpeggio(writer, Channel::arp, Voice::bell, smoke_chords(), "1.......5.......", "F4", 20);
    return writer.take();
}

xm::Pattern smoke_two_beams() {
    PatternWriter writer;
    pads(writer, smoke_chords(), 42);
    drums(writer, Channel::kick, Voice::kick, "x...", 52);
    drums(writer, Channel::hats, Voice::closed_hat, "-.x.", 44);
    bass(writer, smoke_chords(), "^1.1^1.1^1.1^1.8", 38);
    arpeggio(writer, Channel::arp, Voice::bell, smoke_chords(), "1...5...8...5...", "F4", 22);
    return writer.take();
}

xm::Pattern smoke_three_beams() {
    PatternWriter writer;
    pads(writer, smoke_chords(), 46);
    drive_drums(writer, 0, 64, 54);
    bass(writer, smoke_chords(), gallop, 40);
    arpeggio(writer, Channel::arp, Voice::pluck, smoke_chords(), "1358T853", "A3", 32);
    return writer.take();
}

xm::Pattern smoke_four_beams() {
    PatternWriter writer;
    pads(writer, smoke_chords(), 50);
    drive_drums(writer, 0, 48, 60);
    drums(writer, Channel::kick, Voice::kick, "x...", 60, 48, 64);
    snare_roll(writer, 48, 64, 1, 18, 56);
    bass(writer, smoke_chords(), gallop, 46);
    melody(writer, Channel::lead, Voice::lead, hook_call, 0, 46);
    arpeggio(writer, Channel::arp, Voice::pluck, smoke_chords(), "1358T853", "A3", 30);
    riser(writer, 40, "G4", 52);
    return writer.take();
}

xm::Pattern smoke_shapes(int index) {
    PatternWriter writer;
    drive_drums(writer, 0, index == 3 ? 56 : 64, 62);
    if (index == 3) {
        drums(writer, Channel::kick, Voice::kick, "x...", 62, 56, 64);
        snare_roll(writer, 56, 64, 1, 30, 60);
    }
    pads(writer, smoke_chords(), 52);
    bass(writer, smoke_chords(), gallop, 48);
    const std::string_view hooks[] = {hook_answer, hook_call, hook_answer, hook_call};
    const std::string line = index >= 2 ? transpose(hooks[index], 12) : std::string(hooks[index]);
    melody(writer, Channel::lead, Voice::lead, line, 0, index >= 2 ? 46 : 52);
    // The shapes appear in rows 0-2 of every bar: a crash and three rising bell notes.
    for (int bar = 0; bar < 4; ++bar) crash(writer, bar * 16, bar == 0 ? 64 : 50);
    arpeggio(writer, Channel::arp, Voice::bell, smoke_chords(), "158.............", "F4", 34);
    arpeggio(writer, Channel::arp, Voice::pluck, smoke_chords(), "....5.8.T.8.5.8.", "A3", 28);
    return writer.take();
}

}  // namespace zeltra
