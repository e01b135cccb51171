#pragma once
// What each of the 24 slides says and how it is laid out, as one table in show order.
#include <string_view>
#include <vector>

namespace zeltra::slides {

// How the file is stored.
enum class Encoding { TransparentPng, ColourJpeg, GreyJpeg };

enum class Layout {
    TitleMark,   // the title alone on transparency, faded in from black
    Card,        // a centred stack: label, big words, rule, one or two lines
    Statement,   // a left-aligned statement over two lines with a label and a footnote
    SceneIntro,  // colour: the frame where a scene's picture will appear, words beside it
    Backdrop,    // greyscale: the same, laid under a running scene
    Greetings,   // greyscale backdrop listing names
    Credits,     // roles and names in two aligned columns
};

// The side on which the running scene shows its 0.55-size picture.
enum class EffectSide { None, Left, Right };

// The background's light: where the glows sit and which accent they carry.
enum class Mood { Ember, Tide, Dusk, Grey };

// A graphic theme drawn into the background, tying a slide to its scene or its words.
enum class Motif {
    None,
    Disc,         // a large grooved disc in a corner
    Streaks,      // diagonal bolts of light
    Waves,        // a swell of thin lines along the bottom
    Equaliser,    // level bars along the bottom
    Spotlight,    // one cone of light from above
    PixelGrid,    // a fine grid fading out
    Smoke,        // drifting fog
    Beam,         // one beam rising from a bottom corner
    ColourBeams,  // four coloured beams from the bottom corners
    Afterglow,    // a warm band of light behind the middle, as behind the title
    SceneIcons,   // the four scenes as small line drawings in a row
};

struct CreditRow {
    std::u32string_view role;
    std::u32string_view name;
};

struct SlideContent {
    const char* file_name;
    Encoding encoding;
    Layout layout;
    EffectSide effect_side;
    Mood mood;
    Motif motif;
    std::u32string_view label;
    std::vector<std::u32string_view> headline;
    std::vector<std::u32string_view> body;
    std::vector<CreditRow> credits;
};

// The 24 slides, index 0 first (the order of their paths' bytes).
const std::vector<SlideContent>& slide_table();

}  // namespace zeltra::slides
