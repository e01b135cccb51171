/*
 * Rasterises shapes into a Mask as anti-aliased coverage. Each function first bounds the pixels it
 * can touch with pixels_of. It then works out each pixel's coverage from an overlap or a distance
 * and adds it through accumulate, which caps at 1. Strokes ramp from full to empty over one pixel
 * around half the stroke's width from the centre line: stroke 3 is full up to 1 px away and empty
 * from 2 px. corner_brackets builds on fill_rect.
 */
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

// Example: a span from 10.5 to 12.2 touches pixels 10, 11 and 12, giving [10, 13). Clamping keeps
// the loops inside the mask.
Span pixels_of(float low, float high, int size) {
    return {std::max(0, floor_to_int(low)), std::min(size, floor_to_int(high) + 1)};
}

}  // namespace

void fill_rect(Mask& mask, Rect rect) {
    const Span columns = pixels_of(rect.left, rect.right, mask.width());
    const Span rows = pixels_of(rect.top, rect.bottom, mask.height());
    for (int y = rows.first; y < rows.last; ++y) {
        const auto top = static_cast<float>(y);
        // Each axis gives the pixel's overlap with the rect, so their product is the covered area.
        // A left edge at x 10.25 covers pixel 10 by 0.75.
        const float cover_y = std::clamp(std::min(top + 1.0f, rect.bottom) - std::max(top, rect.top), 0.0f, 1.0f);
        for (int x = columns.first; x < columns.last; ++x) {
            const auto left = static_cast<float>(x);
            const float cover_x = std::clamp(std::min(left + 1.0f, rect.right) - std::max(left, rect.left), 0.0f, 1.0f);
            mask.accumulate(x, y, cover_x * cover_y);
        }
    }
}

void stroke_circle(Mask& mask, float centre_x, float centre_y, float radius, float stroke) {
    // The bounds reach a whole stroke past the radius, wider than the ramp needs, so no covered
    // pixel is missed.
    const float reach = radius + stroke;
    const Span columns = pixels_of(centre_x - reach, centre_x + reach, mask.width());
    const Span rows = pixels_of(centre_y - reach, centre_y + reach, mask.height());
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - centre_x, static_cast<float>(y) + 0.5f - centre_y);
            // The distance to the ring is |d - radius|, so the stroke is centred on the radius.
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
            // Gaussian fall-off: 1 at the centre and exp(-2.5), about 0.08, at one radius.
            mask.accumulate(x, y, std::exp(-2.5f * (dx * dx + dy * dy)));
        }
    }
}

void stroke_segment(Mask& mask, float x0, float y0, float x1, float y1, float stroke) {
    const float reach = stroke;
    const Span columns = pixels_of(std::min(x0, x1) - reach, std::max(x0, x1) + reach, mask.width());
    const Span rows = pixels_of(std::min(y0, y1) - reach, std::max(y0, y1) + reach, mask.height());
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // The floor on the squared length prevents a division by zero for a zero-length segment, which
    // then draws a round dot.
    const float length_squared = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            const float px = static_cast<float>(x) + 0.5f - x0;
            const float py = static_cast<float>(y) + 0.5f - y0;
            // The projection is clamped to 0..1, so beyond either end the distance is measured to
            // the endpoint, giving round caps.
            const float along = std::clamp((px * dx + py * dy) / length_squared, 0.0f, 1.0f);
            const float distance = std::hypot(px - along * dx, py - along * dy);
            mask.accumulate(x, y, std::clamp(stroke * 0.5f + 0.5f - distance, 0.0f, 1.0f));
        }
    }
}

void stroke_wave(Mask& mask, float baseline, float amplitude, float wavelength, float phase, float left,
                 float right, float stroke) {
    constexpr float two_pi = 6.2831853f;
    const Span columns = pixels_of(left, right, mask.width());
    // Rows cover the full swing plus a stroke. Columns stop at left..right, so the wave is cut off
    // square there.
    const Span rows = pixels_of(baseline - amplitude - stroke, baseline + amplitude + stroke, mask.height());
    for (int x = columns.first; x < columns.last; ++x) {
        // The phase uses absolute x, so waves with equal wavelength and phase line up across
        // separate calls.
        const float angle = two_pi * (static_cast<float>(x) + 0.5f) / wavelength + phase;
        const float curve = baseline + amplitude * std::sin(angle);
        // Vertical distance over the slope's stretch approximates the distance to the curve.
        const float slope = amplitude * two_pi / wavelength * std::cos(angle);
        // Example: amplitude 5 and wavelength 380 give a steepest slope of about 0.083 and a
        // stretch of at most 1.003.
        const float stretch = std::sqrt(1.0f + slope * slope);
        for (int y = rows.first; y < rows.last; ++y) {
            const float distance = std::abs(static_cast<float>(y) + 0.5f - curve) / stretch;
            mask.accumulate(x, y, std::clamp(stroke * 0.5f + 0.5f - distance, 0.0f, 1.0f));
        }
    }
}

// Puts an L in each corner, made of one horizontal and one vertical arm of length `arm` and
// thickness `stroke`, all inside the rect. Where the arms overlap, accumulate caps the coverage at
// 1.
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
