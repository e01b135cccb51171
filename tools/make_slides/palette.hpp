#pragma once
// The type and accent colours of each mood.
#include "make_slides/colour.hpp"
#include "make_slides/slide_content.hpp"

namespace zeltra::slides {

struct Palette {
    Colour accent;    // labels, rules and motifs
    Colour headline;  // the big words
    Colour body;      // running text
    Colour quiet;     // secondary lines and running labels
};

Palette palette_of(Mood mood);

}  // namespace zeltra::slides
