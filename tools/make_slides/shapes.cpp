#include "make_slides/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace zeltra::slides {

namespace {

int floor_to_int(float value) { return static_cast<int>(std::floor(value)); }

// Pixel range [first, last) that a span from `low` to `high` touches, kept inside `size`.
struct Span {
    int first;
    int last;
};

Span pixels_of(float low, float high, int size) {
    return {std::max(0, floor_to_int(low)), std::min(size, floor_to_int(high) + 1)};
}

}  // namespace

void fill_rect(Mask& mask, Rect rect) {
    const Span columns = pixels_of(rect.left, rect.right, mask.width());
    const Span rows = pixels_of(rect.top, rect.bottom, mask.height());
    for (int y = rows.first; y < rows.last; ++y) {
        const auto top = static_cast<float>(y);
        const float cover_y = std::clamp(std::min(top + 1.0f, rect.bottom) - std::max(top, rect.top), 0.0f, 1.0f);
        for (int x = columns.first; x < columns.last; ++x) {
            const auto left = static_cast<float>(x);
            const float cover_x = std::clamp(std::min(left + 1.0f, rect.right) - std::max(left, rect.left), 0.0f, 1.0f);
            mask.accumulate(x, y, cover_x * cover_y);
        }
    }
}

void stroke_circle(Mask& mask, float centre_x, float centre_y, float radius, float stroke) {
    const float reach = radius + stroke;
    const Span columns = pixels_of(centre_x - reach, centre_x + reach, mask.width());
    const Span rows = pixels_of(centre_y - reach, centre_y + reach, mask.height());
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - centre_x, static_cast<float>(y) + 0.5f - centre_y);
            mask.accumulate(x, y, std::clamp(stroke * 0.5f + 0.5f - std::abs(distance - radius), 0.0f, 1.0f));
        }
    }
}

void soft_ellipse(Mask& mask, float centre_x, float centre_y, float radius_x, float radius_y) {
    // Beyond 1.6 radii the light is below 0.2 % and is left out.
    const Span columns = pixels_of(centre_x - 1.6f * radius_x, centre_x + 1.6f * radius_x, mask.width());
    const Span rows = pixels_of(centre_y - 1.6f * radius_y, centre_y + 1.6f * radius_y, mask.height());
    for (int y = rows.first; y < rows.last; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - centre_y) / radius_y;
        for (int x = columns.first; x < columns.last; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre_x) / radius_x;
            mask.accumulate(x, y, std::exp(-2.5f * (dx * dx + dy * dy)));
        }
    }
}

void corner_brackets(Mask& mask, Rect rect, float arm, float stroke) {
    for (const float x : {rect.left, rect.right - arm}) {
        fill_rect(mask, {x, rect.top, x + arm, rect.top + stroke});
        fill_rect(mask, {x, rect.bottom - stroke, x + arm, rect.bottom});
    }
    for (const float y : {rect.top, rect.bottom - arm}) {
        fill_rect(mask, {rect.left, y, rect.left + stroke, y + arm});
        fill_rect(mask, {rect.right - stroke, y, rect.right, y + arm});
    }
}

}  // namespace zeltra::slides
