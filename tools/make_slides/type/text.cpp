/*
 * Measures and draws one line of type: a shared walker sets the face's size, then steps a pen
 * across the glyphs with kerning and tracking. measure keeps only where the pen ends. draw_line
 * renders each glyph at its sub-pixel pen position and adds its coverage to a Mask.
 */
#include "make_slides/type/text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/fatal.hpp"

namespace zeltra::slides {

namespace {

// FreeType's 26.6 fixed point counts sixty-fourths, so 1.5 becomes 96 and 0.3 becomes lround(19.2)
// = 19.
FT_Long to_26_6(float value) { return static_cast<FT_Long>(std::lround(value * 64.0f)); }

void set_size(const TextStyle& style) {
    check(style.font != nullptr && style.size > 0.0f, "a text style needs a font and a size");
    // At 72 dots per inch a point is one pixel, so the style's pixels per em go in unchanged.
    check(FT_Set_Char_Size(style.font->face(), 0, to_26_6(style.size), 72, 72) == 0, "FreeType refused a text size");
}

FT_UInt glyph_index(FT_Face face, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is the missing glyph, so a character the font lacks stops the generator instead of
    // drawing a box.
    check(index != 0, "a character of the slide text has no glyph in its font");
    return index;
}

// Walks the line glyph by glyph with kerning and tracking; `visit` gets each glyph's index
// and pen position, and the result is the pen's end.
template <typename Visit>
float walk_line(const TextStyle& style, std::u32string_view text, float left, Visit visit) {
    set_size(style);
    FT_Face face = style.font->face();
    float pen = left;
    FT_UInt previous = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const FT_UInt index = glyph_index(face, text[position]);
        // Kerning and tracking go only between glyphs, so the first glyph sits at left; tracking
        // 0.12 at size 100 adds 12 pixels per gap.
        if (previous != 0) {
            FT_Vector kerning{0, 0};
            FT_Get_Kerning(face, previous, index, FT_KERNING_UNFITTED, &kerning);
            pen += static_cast<float>(kerning.x) / 64.0f + style.tracking * style.size;
        }
        visit(index, pen);
        check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) == 0, "FreeType could not load a glyph");
        // linearHoriAdvance is an unhinted 16.16 fixed-point value, hence the division by 65536.
        pen += static_cast<float>(face->glyph->linearHoriAdvance) / 65536.0f;
        previous = index;
    }
    return pen;
}

}  // namespace

float measure(const TextStyle& style, std::u32string_view text) {
    return walk_line(style, text, 0.0f, [](FT_UInt, float) {});
}

Rect draw_line(Mask& mask, const TextStyle& style, std::u32string_view text, float left, float baseline) {
    FT_Face face = style.font->face();
    // The baseline snaps to a whole row so every glyph shares it, while each glyph keeps its
    // horizontal fraction.
    const float baseline_row = std::round(baseline);
    Rect touched{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    walk_line(style, text, left, [&](FT_UInt index, float pen) {
        const float whole = std::floor(pen);
        // Pen 10.3 draws from column 10 with the outline shifted 19/64 of a pixel right.
        FT_Vector shift{to_26_6(pen - whole), 0};
        FT_Set_Transform(face, nullptr, &shift);
        check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0, "FreeType could not render a glyph");
        // Resetting the transform keeps the shift out of the walker's own reload of this glyph and
        // out of later loads on the face.
        FT_Set_Transform(face, nullptr, nullptr);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int origin_x = static_cast<int>(whole) + face->glyph->bitmap_left;
        const int origin_y = static_cast<int>(baseline_row) - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const std::uint8_t value = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + column];
                if (value == 0) continue;
                const int x = origin_x + static_cast<int>(column);
                const int y = origin_y + static_cast<int>(row);
                mask.accumulate(x, y, static_cast<float>(value) / 255.0f);
                touched.left = std::min(touched.left, static_cast<float>(x));
                touched.top = std::min(touched.top, static_cast<float>(y));
                touched.right = std::max(touched.right, static_cast<float>(x + 1));
                touched.bottom = std::max(touched.bottom, static_cast<float>(y + 1));
            }
        }
    });
    return touched;
}

}  // namespace zeltra::slides
