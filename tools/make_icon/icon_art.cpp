#include "make_icon/icon_art.hpp"

#include <algorithm>
#include <cmath>

#include "make_slides/canvas.hpp"
#include "make_slides/shapes.hpp"
#include "make_slides/theme.hpp"
#include "make_slides/type/typeset.hpp"

namespace zeltra::icon {
namespace {

using slides::Canvas;
using slides::Mask;

// Corner radius and the letter's em, as fractions of the icon's side.
constexpr float corner_fraction = 0.2f;
constexpr float em_fraction = 0.8f;

// Coverage of a square with rounded corners filling the mask, one pixel of anti-aliasing.
Mask rounded_tile(int size) {
    Mask tile(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    const float radius = static_cast<float>(size) * corner_fraction;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Signed distance to the rounded square's edge, negative inside.
            const float dx = std::max(std::abs(static_cast<float>(x) + 0.5f - half) - (half - radius), 0.0f);
            const float dy = std::max(std::abs(static_cast<float>(y) + 0.5f - half) - (half - radius), 0.0f);
            const float distance = std::hypot(dx, dy) - radius;
            tile.at(x, y) = std::clamp(0.5f - distance, 0.0f, 1.0f);
        }
    }
    return tile;
}

// The title's blurs, 64 and 16 pixels at its 300-pixel em, scaled to the icon's em.
int scaled_blur(float radius_at_title, float em) {
    return std::max(1, static_cast<int>(std::lround(radius_at_title * em / slides::theme::display_size)));
}

}  // namespace

std::vector<std::uint8_t> draw_icon(int size, const slides::TypeStyles& styles) {
    const float side = static_cast<float>(size);
    Canvas canvas(size, size, slides::theme::night);
    shade(canvas, [&](float /*x*/, float y) { return mix(slides::theme::indigo, slides::theme::night, y / side); });

    Mask haze(size, size);
    slides::soft_ellipse(haze, side * 0.5f, side * 0.5f, side * 0.45f, side * 0.3f);
    paint(canvas, haze, slides::from_hex(0xff9872), 0.32f);

    slides::TextStyle letter = styles.display;
    letter.size = side * em_fraction;
    letter.tracking = 0.0f;
    Mask letters(size, size);
    const float baseline = (side + slides::cap_height(letter)) * 0.5f;
    slides::place_line(letters, letter, U"Z", slides::Align::Centre, side * 0.5f, baseline, {0.0f, 0.0f, side, side});
    paint(canvas, blurred(letters, scaled_blur(64.0f, letter.size)), slides::from_hex(0xffa47c), 0.75f);
    paint(canvas, blurred(letters, scaled_blur(16.0f, letter.size)), slides::from_hex(0xffd2b0), 0.85f);
    paint(canvas, letters, slides::theme::paper);

    const Mask tile = rounded_tile(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) canvas.at(x, y).a *= tile.at(x, y);
    return to_bytes(canvas, 4);
}

}  // namespace zeltra::icon
