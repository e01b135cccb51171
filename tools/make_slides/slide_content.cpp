/*
 * Builds the show's slide table once and hands it out by reference. The table is a function-local
 * static vector of SlideContent rows, filled on the first call and reused by every later call.
 * Each row's fields come in declaration order: file name, encoding, layout, effect side, mood,
 * motif, label, headline lines, body lines and credit rows. The u32string_view fields point at
 * string literals, which live for the whole program, so the views never dangle.
 */
#include "make_slides/slide_content.hpp"

namespace zeltra::slides {

namespace {

// Short aliases for the enumerators, used only to keep each row of the table on a readable line;
// the unnamed namespace keeps them out of other translation units.
constexpr auto png = Encoding::TransparentPng;
constexpr auto colour = Encoding::ColourJpeg;
constexpr auto grey = Encoding::GreyJpeg;
constexpr auto left = EffectSide::Left;
constexpr auto right = EffectSide::Right;
constexpr auto no_effect = EffectSide::None;

}  // namespace

// The show's order: title, second title flashing in, the opening run, the disc, bolt and
// ocean backdrops (the scene's picture covers one side), the lead-in to the smoke, credits,
// thanks and the last card.
const std::vector<SlideContent>& slide_table() {
    // Rows must stay in the byte order of their file names, which the slide tests check with
    // std::is_sorted. For example, "0.png" sorts before "00.jpg" because '.' (0x2E) is below '0'
    // (0x30). A row with an empty label U"" gets no label line. Greetings rows have an empty
    // headline, so the body names follow the label with no rule. The TitleMark row uses only its
    // first headline line. Backdrop, Greetings and SceneIntro rows name a side, because their
    // layouts place type beside that side's picture frame. The Credits row leaves the body empty
    // and fills the four credit pairs instead.
    static const std::vector<SlideContent> table{
        {"0.png", png, Layout::TitleMark, no_effect, Mood::Dusk, Motif::None, U"", {U"ZELTRA"}, {}, {}},
        {"00.jpg", colour, Layout::Card, no_effect, Mood::Ember, Motif::None, U"A DEMO BY", {U"MORVEK"},
         {U"released at Faldera 2024"}, {}},
        {"01.jpg", colour, Layout::Card, no_effect, Mood::Tide, Motif::None, U"WELCOME TO", {U"FALDERA 2024"},
         {U"find a seat, the show is starting"}, {}},
        {"02.jpg", colour, Layout::Card, no_effect, Mood::Dusk, Motif::Spotlight, U"", {U"Lights down."}, {}, {}},
        {"03.jpg", colour, Layout::Card, no_effect, Mood::Ember, Motif::Equaliser, U"", {U"Sound up."},
         {U"eight channels of tracker music at 120 BPM"}, {}},
        {"04.jpg", colour, Layout::Statement, no_effect, Mood::Tide, Motif::PixelGrid, U"REAL TIME",
         {U"Every frame you see", U"is drawn as you see it."}, {U"C++20  ·  WebGPU  ·  WGSL shaders"}, {}},
        {"05.jpg", colour, Layout::Statement, no_effect, Mood::Dusk, Motif::SceneIcons, U"THE PROGRAMME", {U"Four scenes,", U"one song."},
         {U"discs  ·  bolts  ·  ocean  ·  smoke"}, {}},
        {"06.jpg", colour, Layout::SceneIntro, left, Mood::Ember, Motif::Disc, U"SCENE 01", {U"Discs."},
         {U"three hundred of them, spinning"}, {}},
        {"07.jpg", grey, Layout::Backdrop, left, Mood::Grey, Motif::Disc, U"SCENE 01 · DISCS", {U"Spin", U"cycle."},
         {U"Three hundred discs", U"tumble towards you", U"past the one that hangs", U"at the centre."}, {}},
        {"08.jpg", grey, Layout::Backdrop, left, Mood::Grey, Motif::Disc, U"SCENE 01 · DISCS", {U"On the", U"beat."},
         {U"The whole frame pulses", U"with the music,", U"four rows at a time."}, {}},
        {"09.jpg", grey, Layout::Greetings, left, Mood::Grey, Motif::Disc, U"GREETINGS · 1 / 3", {},
         {U"Aurelith", U"Brassmoth", U"Cinderwave", U"Dunefall", U"Emberline", U"Foxglove Unit", U"Gloamwork"}, {}},
        {"10.jpg", grey, Layout::Backdrop, right, Mood::Grey, Motif::Streaks, U"SCENE 02 · BOLTS", {U"Crossfire."},
         {U"Two hundred bolts,", U"red and blue,", U"cross the dark."}, {}},
        {"11.jpg", grey, Layout::Backdrop, right, Mood::Grey, Motif::Streaks, U"SCENE 02 · BOLTS", {U"Bloom."},
         {U"Every frame blurs", U"the bolts and lays", U"the glow back on top."}, {}},
        {"12.jpg", grey, Layout::Greetings, right, Mood::Grey, Motif::Streaks, U"GREETINGS · 2 / 3", {},
         {U"Halcyon Rig", U"Ironleaf", U"Juniper Static", U"Kestrel Nine", U"Lumen Drift", U"Marrowlight",
          U"Nightjar"}, {}},
        {"13.jpg", grey, Layout::Backdrop, left, Mood::Grey, Motif::Waves, U"SCENE 03 · OCEAN", {U"Drift."},
         {U"A narrow window", U"onto a wide panorama,", U"drifting ever sideways."}, {}},
        {"14.jpg", grey, Layout::Backdrop, left, Mood::Grey, Motif::Waves, U"SCENE 03 · OCEAN", {U"Swell."},
         {U"The view weaves,", U"bobs and rolls,", U"never quite still."}, {}},
        {"15.jpg", grey, Layout::Greetings, left, Mood::Grey, Motif::Waves, U"GREETINGS · 3 / 3", {},
         {U"Opaline", U"Pallas Coil", U"Quillfire", U"Rustbloom", U"Saltwind", U"Tessellate",
          U"and you, in the hall"}, {}},
        {"16.jpg", colour, Layout::Card, no_effect, Mood::Tide, Motif::None, U"STILL WITH US?", {U"One more."},
         {U"the last scene is made of smoke and light"}, {}},
        {"17.jpg", colour, Layout::Card, no_effect, Mood::Dusk, Motif::Smoke, U"SCENE 04", {U"SMOKE"},
         {U"a fluid, simulated on the GPU"}, {}},
        {"18.jpg", colour, Layout::Card, no_effect, Mood::Tide, Motif::Beam, U"SCENE 04", {U"LIGHT"},
         {U"one beam, then two, three, four"}, {}},
        {"19.jpg", colour, Layout::Card, no_effect, Mood::Ember, Motif::ColourBeams, U"SCENE 04", {U"COLOUR"},
         {U"every beam its own"}, {}},
        {"20.jpg", colour, Layout::Credits, no_effect, Mood::Dusk, Motif::None, U"CREDITS", {U"ZELTRA"}, {},
         {{U"code, music and pictures", U"Morvek"},
          {U"made with", U"C++20, WebGPU and WGSL"},
          {U"music", U"an eight-channel XM module"},
          {U"shown at", U"Faldera 2024"}}},
        {"21.jpg", colour, Layout::Card, no_effect, Mood::Ember, Motif::None, U"FROM MORVEK", {U"Thank you."},
         {U"for watching, and to everyone", U"who made Faldera 2024 happen"}, {}},
        {"22.jpg", colour, Layout::Card, no_effect, Mood::Dusk, Motif::Afterglow, U"THE END", {U"ZELTRA"},
         {U"Morvek  ·  Faldera 2024"}, {}},
    };
    // Returns the one static vector, so each caller sees the same rows and addresses.
    return table;
}

}  // namespace zeltra::slides
