/*
 * Holds the picture as a row-major grid of straight-alpha float colours and runs whole-canvas
 * passes over it. shade sets every pixel from a function. paint and add_light combine a same-sized
 * Mask into it. vignette and add_grain adjust each pixel by its position, and to_bytes rounds the
 * result to 8-bit bytes for the encoders. The passes share no state but the canvas. add_light and
 * add_grain only add, so channels may leave 0..1 between passes, and only to_bytes clamps them
 * back.
 */
#include "make_slides/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "base/fatal.hpp"
#include "make_slides/noise.hpp"

namespace zeltra::slides {

// Every pixel starts as `fill`. The pixel count is computed in size_t rather than int.
Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
    check(width > 0 && height > 0, "a canvas needs a positive size");
}

// Pixel centres are passed, so pixel (0, 0) is evaluated at (0.5, 0.5), and x / width lands
// strictly inside 0..1.
void shade(Canvas& canvas, const std::function<Colour(float x, float y)>& shader) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.at(x, y) = shader(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

namespace {

// paint and add_light index the mask with canvas coordinates, so the two sizes must match exactly;
// the check stops the run otherwise.
void check_same_size(const Canvas& canvas, const Mask& mask) {
    check(canvas.width() == mask.width() && canvas.height() == mask.height(), "mask and canvas sizes differ");
}

}  // namespace

void paint(Canvas& canvas, const Mask& mask, Colour colour, float opacity) {
    check_same_size(canvas, mask);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Effective coverage multiplies mask, opacity and the colour's own alpha. A pixel with
            // no coverage is skipped, so it stays bit-for-bit unchanged.
            const float source_alpha = mask.at(x, y) * opacity * colour.a;
            if (source_alpha <= 0.0f) continue;
            Colour& target = canvas.at(x, y);
            // The target keeps the share of its alpha that the source lets through. Alpha is
            // positive here because source_alpha is, so the divisions are defined. Example: 0.5
            // over an opaque target gives kept 0.5 and alpha 1, so each channel is the plain
            // average of the two colours.
            const float kept = target.a * (1.0f - source_alpha);
            const float alpha = source_alpha + kept;
            target.r = (colour.r * source_alpha + target.r * kept) / alpha;
            target.g = (colour.g * source_alpha + target.g * kept) / alpha;
            target.b = (colour.b * source_alpha + target.b * kept) / alpha;
            target.a = alpha;
        }
    }
}

void add_light(Canvas& canvas, const Mask& mask, Colour colour, float strength) {
    check_same_size(canvas, mask);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Coverage times strength is added with no clamp, so overlapping lights can push
            // channels above 1 until to_bytes clamps them.
            const float amount = mask.at(x, y) * strength;
            Colour& target = canvas.at(x, y);
            target.r += colour.r * amount;
            target.g += colour.g * amount;
            target.b += colour.b * amount;
        }
    }
}

void vignette(Canvas& canvas, float inner, float strength) {
    const float half_width = static_cast<float>(canvas.width()) * 0.5f;
    const float half_height = static_cast<float>(canvas.height()) * 0.5f;
    // Distances are divided by the half-diagonal, so the centre is 0 and each corner is 1.
    const float half_diagonal = std::hypot(half_width, half_height);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - half_width,
                                              static_cast<float>(y) + 0.5f - half_height) / half_diagonal;
            // h runs from 0 at `inner` to 1 at the corners and is eased by smoothstep. Example:
            // with inner 0.5, a pixel at 0.75 gives h 0.5, eased to 0.5, so strength 0.4 keeps 0.8
            // of its light.
            const float h = std::clamp((distance - inner) / (1.0f - inner), 0.0f, 1.0f);
            const float keep = 1.0f - strength * h * h * (3.0f - 2.0f * h);
            Colour& target = canvas.at(x, y);
            target.r *= keep;
            target.g *= keep;
            target.b *= keep;
        }
    }
}

void add_grain(Canvas& canvas, std::uint64_t seed, float amount) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The hash is keyed by the pixel's row-major index, not by visit order. hash_unit lies
            // in [0, 1), so the offset lies in [-amount/2, amount/2), and the same value goes onto
            // all three channels.
            const float offset = (hash_unit(seed, static_cast<std::uint64_t>(y) * canvas.width() + x) - 0.5f) * amount;
            Colour& target = canvas.at(x, y);
            target.r += offset;
            target.g += offset;
            target.b += offset;
        }
    }
}

namespace {

// Clamping before rounding makes out-of-range channels saturate at 0 or 255 instead of wrapping.
std::uint8_t to_byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::uint8_t> to_bytes(const Canvas& canvas, int components) {
    // One component writes luma, three write RGB and drop alpha, and four write RGBA. Bytes come
    // row by row, top row first.
    check(components == 1 || components == 3 || components == 4, "a picture has 1, 3 or 4 components");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(canvas.width()) * canvas.height() * components);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour& pixel = canvas.at(x, y);
            if (components == 1) {
                bytes.push_back(to_byte(luma(pixel)));
                continue;
            }
            // A fully transparent pixel keeps no colour: it shows nothing, and zeros compress.
            const bool shown = components != 4 || to_byte(pixel.a) != 0;
            // Transparency is judged on the rounded byte, so an alpha below half of 1/255 also
            // counts as zero.
            bytes.push_back(shown ? to_byte(pixel.r) : 0);
            bytes.push_back(shown ? to_byte(pixel.g) : 0);
            bytes.push_back(shown ? to_byte(pixel.b) : 0);
            if (components == 4) bytes.push_back(to_byte(pixel.a));
        }
    }
    return bytes;
}

}  // namespace zeltra::slides
