// The score's shorthand: note names, chords and the texts that become pattern cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "arrangement.hpp"
#include "notation.hpp"
#include "pitch.hpp"

namespace zeltra::testing {
namespace {

// A note name paired with the XM note number that note_number must return for it.
struct NamedNote {
    const char* name;
    int number;
};

class NoteNames : public ::testing::TestWithParam<NamedNote> {};

// The numbers follow octave times 12 plus semitone plus 1. For example, A4 is 4·12 + 9 + 1 = 58.
// Accidentals can cross an octave: Cb4 gives 48, the same as B3, and B#3 gives 49, the same as C4.
TEST_P(NoteNames, GiveXmNoteNumbers) { EXPECT_EQ(note_number(GetParam().name), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(Names, NoteNames,
                         ::testing::Values(NamedNote{"C0", 1}, NamedNote{"C4", 49}, NamedNote{"A4", 58},
                                           NamedNote{"C#5", 62}, NamedNote{"Bb3", 47}, NamedNote{"B7", 96},
                                           NamedNote{"Cb4", 48}, NamedNote{"B#3", 49}),
                         [](const auto& test) {
                             // Test names may not contain '#', so C#5 is named Cs5.
                             std::string name = test.param.name;
                             for (char& c : name) c = c == '#' ? 's' : c;
                             return name;
                         });

// Each death message quotes the rejected text. Cb0 works out to 0·12 − 1 + 1 = 0, below note 1.
TEST(NoteNamesRejected, WithTheNameInTheMessage) {
    EXPECT_DEATH(note_number("H4"), "\"H4\" does not start with a note letter");
    EXPECT_DEATH(note_number("C8"), "\"C8\" is not a note name with an octave 0 to 7");
    EXPECT_DEATH(note_number("A"), "\"A\" is not a note name");
    EXPECT_DEATH(note_number("Cb0"), "\"Cb0\" lies outside the XM note range");
    EXPECT_DEATH(parse_chord("Asus"), "\"Asus\" is neither a major nor a minor chord");
}

// Roots count semitones above C: A is 9, Bb is 10, C# is 1. A minor chord's third lies 3 semitones
// up.
TEST(Chords, ParseRootAndQuality) {
    const Chord a_minor = parse_chord("Am"), b_flat = parse_chord("Bb"), c_sharp_minor = parse_chord("C#m");
    EXPECT_EQ(a_minor.root, 9);
    EXPECT_TRUE(a_minor.minor);
    EXPECT_EQ(b_flat.root, 10);
    EXPECT_FALSE(b_flat.minor);
    EXPECT_EQ(c_sharp_minor.root, 1);
    EXPECT_EQ(c_sharp_minor.third(), 3);
}

// Reads a cell by the channel enum's integer value.
const xm::Cell& cell(const xm::Pattern& pattern, int row, Channel channel) {
    return pattern.at(row, static_cast<int>(channel));
}

// Tokens start at row 8 with default volume 40. A plain note carries Voice::lead's instrument (10)
// and volume 0x10+40. "." leaves a row empty. "~C5@30" glides with effect 3 and parameter 0x0C,
// carries no instrument, and uses the volume given after '@'. "^" writes a key-off.
TEST(Melody, TokensBecomeNotesGlidesAndReleases) {
    PatternWriter writer;
    melody(writer, Channel::lead, Voice::lead, "A4 . ~C5@30 ^ G#4@64", 8, 40, 0x0C);
    const xm::Pattern pattern = writer.take();
    EXPECT_EQ(cell(pattern, 8, Channel::lead), (xm::Cell{58, 10, 0x10 + 40, 0, 0}));
    EXPECT_EQ(cell(pattern, 9, Channel::lead), xm::Cell{});
    EXPECT_EQ(cell(pattern, 10, Channel::lead), (xm::Cell{61, 0, 0x10 + 30, 0x3, 0x0C}));
    EXPECT_EQ(cell(pattern, 11, Channel::lead), (xm::Cell{xm::key_off, 0, 0, 0, 0}));
    EXPECT_EQ(cell(pattern, 12, Channel::lead), (xm::Cell{57, 10, 0x10 + 64, 0, 0}));
}

// The eight steps repeat from row 4 until just before row 20, so they play twice. Each mark has
// its own volume at level 60: X gives 60, x 48, o 33 and '-' 21. '.' writes nothing.
TEST(Drums, StepsRepeatOverTheirRowsWithTheirLevels) {
    PatternWriter writer;
    drums(writer, Channel::kick, Voice::kick, "Xx.o-...", 60, 4, 20);
    const xm::Pattern pattern = writer.take();
    const std::pair<int, int> expected[] = {{4, 60}, {5, 48}, {7, 33}, {8, 21}, {12, 60}, {13, 48}, {15, 33}, {16, 21}};
    int notes = 0;
    // Counting every row checks that no note lands outside the expected eight.
    for (int row = 0; row < 64; ++row) notes += cell(pattern, row, Channel::kick).note != 0;
    EXPECT_EQ(notes, 8);
    for (const auto& [row, volume] : expected) {
        EXPECT_EQ(cell(pattern, row, Channel::kick), (xm::Cell{49, 1, static_cast<std::uint8_t>(0x10 + volume), 0, 0}))
            << "row " << row;
    }
}

// Each chord lasts 8 rows. The digits 1, 3, 5 and 8 play the root, third, fifth and octave, and T
// plays the third above the octave. For F, F3 is 42, below A3's 46, so the figure starts from F4
// at 54.
TEST(ChordFigures, PlayChordTonesAboveTheLowestRoot) {
    PatternWriter writer;
    // A minor from A3: A3 C4 E4 A4 C5; F major from A3 lies at F4: F4 A4 C5 F5 A5.
    arpeggio(writer, Channel::arp, Voice::pluck, progression("Am F", 8), "1358T...", "A3", 30);
    const xm::Pattern pattern = writer.take();
    const int expected[] = {46, 49, 53, 58, 61, 0, 0, 0, 54, 58, 61, 66, 70, 0, 0, 0};
    for (int row = 0; row < 16; ++row) EXPECT_EQ(cell(pattern, row, Channel::arp).note, expected[row]) << row;
}

// Chords begin at row 8 and change every 16 rows. E3 is 41, which lies below F3's 42, so E rises
// to E4 at 53. Minor triads use instrument 8 and major triads instrument 9.
TEST(Pads, StrikeTheTriadSampleOfEachChordFromF3) {
    PatternWriter writer;
    pads(writer, progression("Am F E", 16, 8), 40);
    const xm::Pattern pattern = writer.take();
    EXPECT_EQ(cell(pattern, 8, Channel::pad), (xm::Cell{46, 8, 0x10 + 40, 0, 0}));   // A3, minor
    EXPECT_EQ(cell(pattern, 24, Channel::pad), (xm::Cell{42, 9, 0x10 + 40, 0, 0}));  // F3, major
    EXPECT_EQ(cell(pattern, 40, Channel::pad), (xm::Cell{53, 9, 0x10 + 40, 0, 0}));  // E4, major
}

// A cell may hold one note and one effect together. A second note or a second effect in the same
// cell is fatal, and so is row 64, since rows run 0 to 63.
TEST(PatternWriterConflicts, TwoNotesInOneCellStop) {
    PatternWriter writer;
    writer.note(3, Channel::bass, 30, Voice::bass, 40);
    EXPECT_DEATH(writer.note(3, Channel::bass, 31, Voice::bass, 40), "row 3 channel 3 already holds a note");
    writer.effect(3, Channel::bass, Effect::portamento_down, 4);
    EXPECT_DEATH(writer.effect(3, Channel::bass, Effect::volume_slide, 1), "row 3 channel 3 already holds an effect");
    EXPECT_DEATH(writer.note(64, Channel::bass, 31, Voice::bass, 40), "row 64 lies outside a pattern");
}

// Dots, '~', '@' volumes and '^' pass through unchanged. Raised notes are spelled with sharps, and
// every token is followed by a space.
TEST(Transpose, MovesNotesAndKeepsMarks) {
    EXPECT_EQ(transpose("A4 . ~G5@20 ^ B7", -12), "A3 . ~G4@20 ^ B6 ");
    EXPECT_EQ(transpose("E5 F#4", 2), "F#5 G#4 ");
}

// C5 opens the second bar, tokens 16 to 31, so it comes first in the result.
TEST(Bars, CutSixteenTokensEach) {
    std::string two_bars;
    for (int i = 0; i < 32; ++i) two_bars += i == 16 ? "C5 " : ". ";
    EXPECT_EQ(bars_of(two_bars, 1, 1), "C5 . . . . . . . . . . . . . . . ");
}

TEST(Delayed, ShiftsAnEchoAndCutsItAtThePatternEnd) {
    std::string line = "A4 ";
    // Tokens: A4 at 0, C5 at 60, key-off at 61, 64 in all.
    for (int i = 1; i < 64; ++i) line += i == 60 ? "C5 " : i == 61 ? "^ " : ". ";
    // After a shift of 3, A4 lands at 3 and C5 at 63. The key-off would land at 64, so it is
    // dropped and the line stays 64 tokens long.
    std::istringstream echo(delayed(line, 3));
    std::vector<std::string> tokens{std::istream_iterator<std::string>(echo), {}};
    ASSERT_EQ(tokens.size(), 64u);
    EXPECT_EQ(tokens[3], "A4");
    EXPECT_EQ(tokens[63], "C5");
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "^"), 0);  // fell past the end
}

}  // namespace
}  // namespace zeltra::testing
