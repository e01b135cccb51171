#pragma once
// The type scale as ready styles, one per role on a slide.
#include <string_view>

#include "make_slides/type/font.hpp"
#include "make_slides/type/text.hpp"

namespace zeltra::slides {

struct TypeStyles {
    TextStyle display;  // the title alone
    TextStyle hero;     // the big words of a card
    TextStyle title;    // headlines beside a picture or in a statement
    TextStyle lead;     // lines under the big words, greetings
    TextStyle body;     // running text in a column
    TextStyle label;    // small tracked capitals
};

TypeStyles type_styles(FontSet& fonts);

// Capitals set large need air between them; mixed case keeps the font's own spacing.
TextStyle for_text(TextStyle style, std::u32string_view text);

// Height of the style's capitals in pixels.
float cap_height(const TextStyle& style);

}  // namespace zeltra::slides
