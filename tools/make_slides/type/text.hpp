#pragma once
// One line of type: measured and drawn with the font's kerning and optional tracking.
#include <string_view>

#include "make_slides/mask.hpp"
#include "make_slides/shapes.hpp"
#include "make_slides/type/font.hpp"

namespace zeltra::slides {

struct TextStyle {
    Font* font = nullptr;
    float size = 0.0f;      // pixels per em
    float tracking = 0.0f;  // extra space between letters, in em
};

// Advance width of the line, from the first pen position to the last glyph's advance.
float measure(const TextStyle& style, std::u32string_view text);

// Draws the line with its baseline at `baseline` and its pen starting at `left`; returns the
// box of the pixels it touched.
Rect draw_line(Mask& mask, const TextStyle& style, std::u32string_view text, float left, float baseline);

}  // namespace zeltra::slides
