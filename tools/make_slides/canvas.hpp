#pragma once
// The picture being drawn: straight-alpha RGBA floats, later rounded into a file's bytes.
#include <cstdint>
#include <functional>
#include <vector>

#include "make_slides/colour.hpp"
#include "make_slides/mask.hpp"

namespace zeltra::slides {

class Canvas {
public:
    Canvas(int width, int height, Colour fill);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Colour& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// Sets every pixel to shader(x, y), evaluated at the pixel's centre.
void shade(Canvas& canvas, const std::function<Colour(float x, float y)>& shader);

// Lays `colour` over the canvas where the mask covers it ("over" of straight alpha).
void paint(Canvas& canvas, const Mask& mask, Colour colour, float opacity = 1.0f);
// Adds light: colour x coverage x strength onto red, green and blue; alpha is untouched.
void add_light(Canvas& canvas, const Mask& mask, Colour colour, float strength);

// Darkens towards the corners: full strength at the corners, none inside `inner` (0..1 of the
// half-diagonal).
void vignette(Canvas& canvas, float inner, float strength);
// Monochrome film grain of +-amount/2, the same for every run with the same seed; it also
// dithers the gradients so they quantise without bands.
void add_grain(Canvas& canvas, std::uint64_t seed, float amount);

// The canvas rounded to 8 bits: 4 bytes per pixel (RGBA), 3 (RGB) or 1 (luma).
std::vector<std::uint8_t> to_bytes(const Canvas& canvas, int components);

}  // namespace zeltra::slides
