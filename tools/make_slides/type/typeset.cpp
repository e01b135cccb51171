/*
 * Positions a line by its alignment, draws it and stops the generator when its ink leaves the
 * allowed box. The check runs after drawing, so the measured width places the pen and the inked
 * box is what gets tested. The text is turned into UTF-8 only for the error message.
 */
#include "make_slides/type/typeset.hpp"

#include <fmt/format.h>

#include <string>

#include "base/fatal.hpp"

namespace zeltra::slides {

namespace {

std::string to_utf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const auto code = static_cast<std::uint32_t>(character);
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two-byte form: U+00E9 gives 0xC3 then 0xA9.
            result += static_cast<char>(0xc0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xe0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            result += static_cast<char>(0xf0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    return result;
}

float pen_start(Align align, float anchor_x, float width) {
    switch (align) {
        case Align::Left: return anchor_x;
        // Centring anchor 500 with width 200 starts the pen at 400.
        case Align::Centre: return anchor_x - width * 0.5f;
        case Align::Right: return anchor_x - width;
    }
    return anchor_x;
}

}  // namespace

Rect place_line(Mask& mask, const TextStyle& style, std::u32string_view text, Align align, float anchor_x,
                float baseline, const Rect& allowed) {
    const float left = pen_start(align, anchor_x, measure(style, text));
    const Rect inked = draw_line(mask, style, text, left, baseline);
    // Measured advance and inked pixels can differ, since side bearings may overhang, so the check
    // uses the pixels actually drawn.
    check(allowed.contains(inked),
          fmt::format("the line \"{}\" inks x {}..{}, y {}..{}, outside its box x {}..{}, y {}..{}", to_utf8(text),
                      inked.left, inked.right, inked.top, inked.bottom, allowed.left, allowed.right, allowed.top,
                      allowed.bottom));
    return inked;
}

}  // namespace zeltra::slides
