/*
 * Collects lines and rules with their gaps, so height() can give the total before anything is
 * drawn. draw then walks down from top, moving y to each item's bottom and drawing each item
 * there.
 */
#include "make_slides/type/type_stack.hpp"

namespace zeltra::slides {

namespace {

constexpr float rule_length = 96.0f;
constexpr float rule_thickness = 4.0f;

}  // namespace

void TypeStack::line(const TextStyle& style, std::u32string_view text, Colour colour, float gap) {
    // A line's height is its cap height, so the y that draw reaches is the line's baseline.
    items_.push_back({style, text, colour, items_.empty() ? 0.0f : gap, style.font->cap_height() * style.size});
}

void TypeStack::lines(const TextStyle& style, const std::vector<std::u32string_view>& texts, Colour colour, float gap,
                      float leading) {
    const float cap_height = style.font->cap_height() * style.size;
    // Later gaps are leading minus cap height, so baselines land leading apart: with leading 60
    // and cap 40, the gap is 20 and the next baseline falls 60 lower.
    for (std::size_t index = 0; index < texts.size(); ++index) line(style, texts[index], colour, index == 0 ? gap : leading - cap_height);
}

void TypeStack::rule(Colour colour, float gap) {
    items_.push_back({{}, {}, colour, items_.empty() ? 0.0f : gap, rule_thickness});
}

float TypeStack::height() const {
    float total = 0.0f;
    for (const Item& item : items_) total += item.gap + item.height;
    return total;
}

float TypeStack::draw(Canvas& canvas, Align align, float anchor_x, float top, const Rect& allowed) const {
    float y = top;
    for (const Item& item : items_) {
        y += item.gap + item.height;
        // Each item inks a fresh canvas-sized mask so that it can be painted in its own colour.
        Mask ink(canvas.width(), canvas.height());
        if (item.style.font != nullptr) {
            place_line(ink, item.style, item.text, align, anchor_x, y, allowed);
        } else {
            const float left = align == Align::Left    ? anchor_x
                               : align == Align::Right ? anchor_x - rule_length
                                                       : anchor_x - rule_length * 0.5f;
            fill_rect(ink, {left, y - rule_thickness, left + rule_length, y});
        }
        paint(canvas, ink, item.colour);
    }
    return y;
}

}  // namespace zeltra::slides
