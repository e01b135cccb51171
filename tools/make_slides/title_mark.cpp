#include "make_slides/title_mark.hpp"

#include <cmath>

#include "make_slides/shapes.hpp"
#include "make_slides/theme.hpp"
#include "make_slides/type/typeset.hpp"

namespace zeltra::slides {

namespace {

// Colour falls with alpha, so neither factor of the fade-in (colour and alpha both lowered)
// leaves a hard rim where the other reaches zero.
void dim_translucent(Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Colour& pixel = canvas.at(x, y);
            const float dim = std::sqrt(pixel.a);
            pixel = {pixel.r * dim, pixel.g * dim, pixel.b * dim, pixel.a};
        }
    }
}

}  // namespace

// The title is lit from behind. The final pass fades it in from black by lowering colour and
// alpha alike, in linear light, so the glow's lower alpha makes it bloom out from the letters
// over the seconds; its colours are light enough to stay warm while dimmed.
Canvas draw_title_mark(std::u32string_view title, const TypeStyles& styles) {
    Canvas canvas(theme::width, theme::height, {0.0f, 0.0f, 0.0f, 0.0f});
    Mask haze(canvas.width(), canvas.height());
    soft_ellipse(haze, theme::width * 0.5f, theme::height * 0.5f, 1000.0f, 300.0f);
    paint(canvas, haze, from_hex(0xff9872), 0.32f);

    Mask letters(canvas.width(), canvas.height());
    const float baseline = (theme::height + cap_height(styles.display)) * 0.5f;
    place_line(letters, styles.display, title, Align::Centre, theme::width * 0.5f, baseline, theme::safe);
    paint(canvas, blurred(letters, 64), from_hex(0xffa47c), 0.75f);
    paint(canvas, blurred(letters, 16), from_hex(0xffd2b0), 0.85f);
    paint(canvas, letters, theme::paper);
    dim_translucent(canvas);
    return canvas;
}

}  // namespace zeltra::slides
