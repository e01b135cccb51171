#pragma once
// Anti-aliased shapes drawn into a mask; coverage adds up and saturates at full.
#include "make_slides/mask.hpp"

namespace zeltra::slides {

struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool contains(const Rect& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }
};

// Exact area coverage of an axis-aligned rectangle with fractional edges.
void fill_rect(Mask& mask, Rect rect);
// A circle's outline of the given stroke width, centred on `radius`.
void stroke_circle(Mask& mask, float centre_x, float centre_y, float radius, float stroke);
// A soft light: Gaussian falloff, 1 at the centre and about 0.08 at the radii.
void soft_ellipse(Mask& mask, float centre_x, float centre_y, float radius_x, float radius_y);
// A straight stroke with round ends from (x0, y0) to (x1, y1).
void stroke_segment(Mask& mask, float x0, float y0, float x1, float y1, float stroke);
// The curve y = baseline + amplitude sin(2 pi x / wavelength + phase) from `left` to `right`.
void stroke_wave(Mask& mask, float baseline, float amplitude, float wavelength, float phase, float left,
                 float right, float stroke);
// The four corner brackets of a frame around `rect`, each arm `arm` long.
void corner_brackets(Mask& mask, Rect rect, float arm, float stroke);

}  // namespace zeltra::slides
