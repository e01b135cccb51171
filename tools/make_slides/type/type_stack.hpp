#pragma once
// A vertical stack of lines of type and short rules, measured first so that a layout can
// centre it or hang it from an edge, then drawn with one alignment.
#include <string_view>
#include <vector>

#include "make_slides/canvas.hpp"
#include "make_slides/colour.hpp"
#include "make_slides/type/typeset.hpp"

namespace zeltra::slides {

class TypeStack {
public:
    // A line whose capitals start `gap` below the bottom of the item above (its baseline, or
    // the rule's lower edge); the first item's gap is ignored.
    void line(const TextStyle& style, std::u32string_view text, Colour colour, float gap);
    // Lines `leading` apart, baseline to baseline; the first is `gap` below the item above.
    void lines(const TextStyle& style, const std::vector<std::u32string_view>& texts, Colour colour, float gap,
               float leading);
    // A short accent rule.
    void rule(Colour colour, float gap);

    bool empty() const { return items_.empty(); }
    // From the first item's top to the last item's bottom.
    float height() const;
    // Draws with the first item's top at `top`; every line must ink inside `allowed`.
    // Returns the bottom of the last item.
    float draw(Canvas& canvas, Align align, float anchor_x, float top, const Rect& allowed) const;

private:
    struct Item {
        TextStyle style;  // no font for a rule
        std::u32string_view text;
        Colour colour;
        float gap;
        float height;  // cap height of a line, thickness of a rule
    };

    std::vector<Item> items_;
};

}  // namespace zeltra::slides
