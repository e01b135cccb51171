/*
 * Paints a slide's backdrop in layers. The canvas starts as a vertical gradient between the mood's
 * top and bottom colours, eased with smoothstep. Three soft elliptical glows follow, then the
 * slide's motif in the mood's accent colour. When the effect sits on a side, a darker blurred
 * stage panel with corner brackets goes over it, and a vignette comes last. style_of supplies the
 * colours and glows for each mood, and effect_rect the stage's rectangle for each side.
 */
#include "make_slides/backdrops.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/fatal.hpp"
#include "make_slides/motifs.hpp"
#include "make_slides/palette.hpp"
#include "make_slides/theme.hpp"

namespace zeltra::slides {

namespace {

// An elliptical light: its centre and radii in canvas units, its colour, and the strength with
// which it is added.
struct Glow {
    float x;
    float y;
    float radius_x;
    float radius_y;
    Colour colour;
    float strength;
};

// A mood's gradient ends and its three glows.
struct MoodStyle {
    Colour top;
    Colour bottom;
    std::array<Glow, 3> glows;
};

MoodStyle style_of(Mood mood) {
    using namespace theme;
    switch (mood) {
        case Mood::Ember:
            return {night, plum,
                    {{{1560, 980, 900, 520, coral, 0.30f},
                      {300, 80, 700, 380, indigo, 0.55f},
                      {1700, 760, 260, 200, gold, 0.10f}}}};
        case Mood::Tide:
            return {night, from_hex(0x0b1f2c),
                    {{{260, 1000, 980, 560, teal, 0.22f},
                      {1750, 60, 760, 360, coral, 0.10f},
                      {960, 1080, 1300, 300, indigo, 0.50f}}}};
        case Mood::Dusk:
            return {indigo, night,
                    {{{960, -80, 1100, 520, plum, 0.70f},
                      {1820, 1040, 760, 420, coral, 0.16f},
                      {80, 900, 620, 420, teal, 0.08f}}}};
        case Mood::Grey:
            return {from_hex(0x1c1c1c), grey_ground,
                    {{{1700, 150, 900, 560, from_hex(0x808080), 0.16f},
                      {200, 1000, 800, 420, from_hex(0x606060), 0.10f},
                      {960, 540, 1200, 700, from_hex(0x303030), 0.10f}}}};
    }
    // Reached only for a value outside the enumerators handled above.
    fatal_stop("unknown mood");
}

void add_glows(Canvas& canvas, const MoodStyle& style) {
    for (const Glow& glow : style.glows) {
        // Each glow gets its own full-canvas mask, so glows never accumulate in one mask.
        Mask light(canvas.width(), canvas.height());
        soft_ellipse(light, glow.x, glow.y, glow.radius_x, glow.radius_y);
        add_light(canvas, light, glow.colour, glow.strength);
    }
}

// A darker, flat panel where the scene's picture goes, with corner marks just outside it.
void add_stage(Canvas& canvas, Rect stage) {
    Mask panel(canvas.width(), canvas.height());
    fill_rect(panel, stage);
    // The panel mask is blurred by 40 so the darkening fades out at its edges.
    paint(canvas, blurred(panel, 40), theme::night, 0.55f);
    Mask marks(canvas.width(), canvas.height());
    const float gap = 18.0f;
    // The brackets frame a rectangle 18 units larger than the stage on every side.
    corner_brackets(marks, {stage.left - gap, stage.top - gap, stage.right + gap, stage.bottom + gap}, 56.0f, 3.0f);
    paint(canvas, marks, theme::paper, 0.55f);
}

}  // namespace

Rect effect_rect(EffectSide side) {
    switch (side) {
        case EffectSide::Left: return theme::effect_left;
        case EffectSide::Right: return theme::effect_right;
        // An empty rect; make_backdrop draws no stage for None.
        case EffectSide::None: return {};
    }
    fatal_stop("unknown effect side");
}

Canvas make_backdrop(const SlideContent& slide) {
    const MoodStyle style = style_of(slide.mood);
    Canvas canvas(theme::width, theme::height, theme::night);
    const auto height = static_cast<float>(theme::height);
    shade(canvas, [&](float, float y) {
        const float h = y / height;
        // h² (3 - 2h) gives 0.5 at mid-height and 0.156 at a quarter, so the gradient is flattest
        // near the top and bottom.
        return mix(style.top, style.bottom, h * h * (3.0f - 2.0f * h));
    });
    add_glows(canvas, style);
    add_motif(canvas, slide.motif, slide.effect_side, palette_of(slide.mood).accent);
    // The stage is painted after the motif, darkening any of it that lies underneath; the vignette
    // then covers everything.
    if (slide.effect_side != EffectSide::None) add_stage(canvas, effect_rect(slide.effect_side));
    vignette(canvas, 0.45f, 0.55f);
    return canvas;
}

}  // namespace zeltra::slides
