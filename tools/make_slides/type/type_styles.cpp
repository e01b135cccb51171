/*
 * Builds the slide type scale from the font set and adjusts tracking for all-capital text.
 */
#include "make_slides/type/type_styles.hpp"

#include <algorithm>

#include "make_slides/theme.hpp"

namespace zeltra::slides {

TypeStyles type_styles(FontSet& fonts) {
    return {{&fonts.bold, theme::display_size, 0.12f},
            {&fonts.bold, theme::hero_size, -0.01f},
            {&fonts.bold, theme::title_size, -0.01f},
            {&fonts.regular, theme::lead_size, 0.0f},
            {&fonts.regular, theme::body_size, 0.0f},
            {&fonts.condensed_bold, theme::label_size, theme::label_tracking}};
}

TextStyle for_text(TextStyle style, std::u32string_view text) {
    const bool lower_case = std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= U'a' && c <= U'z'; });
    // Only the letters a to z count as lower case, so text with digits only or accented lower case
    // only also gets the extra capital tracking.
    if (!lower_case) style.tracking += theme::caps_tracking;
    return style;
}

float cap_height(const TextStyle& style) { return style.font->cap_height() * style.size; }

}  // namespace zeltra::slides
