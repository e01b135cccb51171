/*
 * Draws a slide's optional background motif. add_motif picks one drawing per Motif value. Each
 * drawing builds a full-canvas Mask from the shape functions and may fade it with a position
 * weight. It then lays the mask on the canvas with paint for lines or add_light for glows.
 * Placement uses fixed pixel coordinates within 1920 by 1080 and the theme's layout values. When
 * the effect is on the right, the disc and streaks move to the left; otherwise they stay on the
 * right. Randomness comes only from hash_unit with fixed seeds, so every run draws the same
 * pixels.
 */
#include "make_slides/motifs.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/fatal.hpp"
#include "make_slides/noise.hpp"
#include "make_slides/shapes.hpp"
#include "make_slides/theme.hpp"

namespace zeltra::slides {

namespace {

constexpr float pi = 3.14159265f;

// Smoothstep: 0 below edge0, 1 above edge1, eased in between. edge0 must differ from edge1.
float smooth(float edge0, float edge1, float value) {
    const float h = std::clamp((value - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return h * h * (3.0f - 2.0f * h);
}

// Multiplies a mask by weight(x, y), e.g. to fade a motif out towards one side.
template <typename Weight>
void fade(Mask& mask, Weight weight) {
    // The weight is sampled at pixel centres and scales coverage in place.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.at(x, y) *= weight(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

// A compact disc seen flat, mostly off the corner beside the text: fine grooves, a hub and a
// hole, the way the disc scene draws its rings.
void draw_disc(Canvas& canvas, EffectSide side) {
    // A right effect side puts the centre 80 px from the left edge, and any other side puts it at
    // 1840. With y at 1000, much of the disc falls off the canvas.
    const float centre_x = side == EffectSide::Right ? 80.0f : 1840.0f;
    const float centre_y = 1000.0f;
    Mask grooves(canvas.width(), canvas.height());
    // Grooves are 7 px apart, from radius 150 to 556, which makes 59 rings. They are painted very
    // faintly, while the hub rings and the rim at 560 get a thicker stroke and stronger paint.
    for (float radius = 150.0f; radius < 560.0f; radius += 7.0f) stroke_circle(grooves, centre_x, centre_y, radius, 1.2f);
    paint(canvas, grooves, theme::paper, 0.045f);
    Mask hub(canvas.width(), canvas.height());
    stroke_circle(hub, centre_x, centre_y, 100.0f, 2.0f);
    stroke_circle(hub, centre_x, centre_y, 40.0f, 2.0f);
    stroke_circle(hub, centre_x, centre_y, 560.0f, 2.0f);
    paint(canvas, hub, theme::paper, 0.14f);
}

void draw_streaks(Canvas& canvas, EffectSide side, Colour accent) {
    // The band is 820 px wide and starts at x 0 when the effect is on the right, else at x 1100.
    const float region_left = side == EffectSide::Right ? 0.0f : 1100.0f;
    const float region_width = 820.0f;
    Mask streaks(canvas.width(), canvas.height());
    // With y pointing down, a negative angle makes each streak rise to the right, at about 17
    // degrees.
    const float angle = -0.3f;
    // Below the column of type only, so no bolt crosses a word.
    for (std::uint64_t index = 0; index < 18; ++index) {
        // Seeds 11, 12 and 13 give each index three independent values. y falls in 950..1075 and
        // length in 90..350.
        const float x = region_left + hash_unit(11, index) * region_width;
        const float y = 950.0f + hash_unit(12, index) * 125.0f;
        const float length = 90.0f + hash_unit(13, index) * 260.0f;
        stroke_segment(streaks, x, y, x + length * std::cos(angle), y + length * std::sin(angle), 3.0f);
    }
    // A blurred copy goes on first as the glow, then the sharp streaks are painted over it.
    add_light(canvas, blurred(streaks, 10), accent, 0.35f);
    paint(canvas, streaks, accent, 0.18f);
}

void draw_waves(Canvas& canvas, Colour accent) {
    Mask waves(canvas.width(), canvas.height());
    for (int line = 0; line < 9; ++line) {
        const auto depth = static_cast<float>(line);
        stroke_wave(waves, 892.0f + depth * 19.0f, 5.0f + depth * 1.2f, 380.0f + depth * 40.0f, depth * 1.7f, 0.0f,
                    static_cast<float>(canvas.width()), 1.6f);
    }
    // The weight is 0.35 at the left and right edges and rises to 1 at x 960, where the sine
    // peaks.
    fade(waves, [](float x, float) { return 0.35f + 0.65f * smooth(0.0f, 1.0f, std::sin(pi * x / 1920.0f)); });
    paint(canvas, waves, accent, 0.20f);
}

void draw_equaliser(Canvas& canvas, Colour accent) {
    Mask bars(canvas.width(), canvas.height());
    constexpr int count = 56;
    // The theme's safe width is split into 56 equal pitches. Each bar fills 55% of its pitch,
    // leaving a gap.
    const float pitch = (theme::safe.width()) / static_cast<float>(count);
    for (int bar = 0; bar < count; ++bar) {
        const float phase = static_cast<float>(bar) / static_cast<float>(count - 1);
        // Two sines give a spectrum-like outline, scaled by a hashed factor of 0.6..1. level stays
        // within 0.25..1, so bars are 75 to 300 px tall from the bottom edge.
        const float level = 0.25f + 0.75f * std::abs(std::sin(phase * 7.1f) * std::cos(phase * 2.3f + 0.4f)) *
                                        (0.6f + 0.4f * hash_unit(21, static_cast<std::uint64_t>(bar)));
        const float left = theme::safe.left + static_cast<float>(bar) * pitch;
        fill_rect(bars, {left, 1080.0f - level * 300.0f, left + pitch * 0.55f, 1080.0f});
    }
    // Bars fade out upwards from y 1080 and vanish above y 780.
    fade(bars, [](float, float y) { return smooth(780.0f, 1080.0f, y); });
    paint(canvas, bars, accent, 0.35f);
}

// A cone of light from `origin`, centred on `angle` (radians, 0 = rightwards, y down), that
// widens by `spread` per pixel of length and fades over `reach` pixels.
void add_cone_of_light(Canvas& canvas, float origin_x, float origin_y, float angle, float spread, float reach, Colour colour,
              float strength) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    Mask beam(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float px = static_cast<float>(x) + 0.5f - origin_x;
            const float py = static_cast<float>(y) + 0.5f - origin_y;
            const float along = px * dx + py * dy;
            // Pixels behind the origin, with along zero or less, get no light.
            if (along <= 0.0f) continue;
            // across is the perpendicular offset divided by a width that starts at 20 px and grows
            // by `spread` per pixel along. Example: spread 0.5 at 100 px along gives width 70, so
            // a pixel 70 px off-axis keeps exp(-3) of the axis light, before the exp(-along /
            // reach) fall-off.
            const float across = (px * dy - py * dx) / (20.0f + along * spread);
            beam.at(x, y) = std::exp(-3.0f * across * across) * std::exp(-along / reach);
        }
    }
    add_light(canvas, beam, colour, strength);
}

// Disc, bolts, swell and a beam of light, line drawings in cells of `size` pixels.
void draw_scene_icons(Canvas& canvas, Colour accent) {
    constexpr float size = 120.0f;
    constexpr float pitch = 168.0f;
    constexpr float stroke = 5.0f;
    // Four cells 168 px apart are centred on y 540. The last cell's right edge meets the theme's
    // right margin.
    const float top = 540.0f - size * 0.5f;
    const float bottom = top + size;
    const float half = size * 0.5f;
    const float left = theme::width - theme::margin_x - 3.0f * pitch - size;
    Mask lines(canvas.width(), canvas.height());
    // Cell one: a ring with a small hub ring.
    stroke_circle(lines, left + half, top + half, half - stroke, stroke);
    stroke_circle(lines, left + half, top + half, half * 0.28f, stroke);
    // Cell two: two parallel diagonal strokes, offset by a fifth of the cell.
    for (const float offset : {-0.2f, 0.2f}) {
        const float x = left + pitch + half + offset * size;
        stroke_segment(lines, x - 0.28f * size, top + size * (0.72f + offset), x + 0.28f * size,
                       top + size * (0.28f + offset), stroke);
    }
    // Cell three: three small waves at quarter heights, each with its own phase.
    for (const float row : {0.25f, 0.5f, 0.75f})
        stroke_wave(lines, top + row * size, 7.0f, half, row * 4.0f, left + 2.0f * pitch, left + 2.0f * pitch + size,
                    stroke);
    // Cell four: a V opening upwards from the bottom centre, then a cone of light pointing
    // straight up from its tip.
    const float beam_x = left + 3.0f * pitch + half;
    stroke_segment(lines, beam_x, bottom, beam_x - 0.4f * size, top, stroke);
    stroke_segment(lines, beam_x, bottom, beam_x + 0.4f * size, top, stroke);
    paint(canvas, lines, accent, 0.8f);
    add_cone_of_light(canvas, beam_x, bottom, -pi * 0.5f, 0.5f, 90.0f, accent, 0.5f);
}

void draw_smoke(Canvas& canvas) {
    Mask fog(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Units are 380 px. The first noise displaces where the second is sampled, which bends
            // the fog into swirls.
            const float u = static_cast<float>(x) / 380.0f;
            const float v = static_cast<float>(y) / 380.0f;
            const float warp = fractal_noise(31, u * 0.7f, v * 0.7f);
            const float density = fractal_noise(32, u + 2.5f * warp, v * 1.4f - 1.5f * warp);
            // Density is eased across 0.35..0.85. It is weighted from 0.25 near the top to full at
            // y 1080, so the fog thickens downwards.
            fog.at(x, y) = smooth(0.35f, 0.85f, density) * (0.25f + 0.75f * smooth(100.0f, 1080.0f, static_cast<float>(y)));
        }
    }
    add_light(canvas, fog, theme::paper, 0.16f);
}

void draw_pixel_grid(Canvas& canvas, Colour accent) {
    Mask grid(canvas.width(), canvas.height());
    constexpr float pitch = 64.0f;
    // One-pixel lines every 64 px, from x 32 and y 28, fade with distance from (1500, 820): full
    // within 200 px, gone beyond 1100.
    for (float x = 32.0f; x < 1920.0f; x += pitch) fill_rect(grid, {x, 0.0f, x + 1.0f, 1080.0f});
    for (float y = 28.0f; y < 1080.0f; y += pitch) fill_rect(grid, {0.0f, y, 1920.0f, y + 1.0f});
    fade(grid, [](float x, float y) { return 1.0f - smooth(200.0f, 1100.0f, std::hypot(x - 1500.0f, y - 820.0f)); });
    paint(canvas, grid, accent, 0.12f);
}

}  // namespace

void add_motif(Canvas& canvas, Motif motif, EffectSide effect_side, Colour accent) {
    switch (motif) {
        case Motif::None: return;
        case Motif::Disc: return draw_disc(canvas, effect_side);
        case Motif::Streaks: return draw_streaks(canvas, effect_side, accent);
        case Motif::Waves: return draw_waves(canvas, accent);
        case Motif::Equaliser: return draw_equaliser(canvas, accent);
        // Spotlight shines straight down from 200 px above the middle of the top edge.
        case Motif::Spotlight: return add_cone_of_light(canvas, 960.0f, -200.0f, pi * 0.5f, 0.55f, 1400.0f, theme::paper, 0.22f);
        case Motif::PixelGrid: return draw_pixel_grid(canvas, accent);
        case Motif::Smoke: return draw_smoke(canvas);
        // Beam rises from below the bottom-left corner at -0.9 rad, up and to the right.
        case Motif::Beam: return add_cone_of_light(canvas, 0.0f, 1180.0f, -0.9f, 0.10f, 1600.0f, accent, 0.45f);
        case Motif::ColourBeams: {
            const std::array<Colour, 4> colours{theme::coral, theme::teal, theme::gold, from_hex(0x9b7bff)};
            const std::array<float, 4> angles{-0.95f, -2.2f, -1.2f, -1.95f};
            // The four narrow beams alternate between origins below the bottom-left and
            // bottom-right corners, each with its own angle and colour.
            for (std::size_t beam = 0; beam < 4; ++beam)
                add_cone_of_light(canvas, beam % 2 == 0 ? 0.0f : 1920.0f, 1180.0f, angles[beam], 0.08f, 1500.0f, colours[beam],
                         0.38f);
            return;
        }
        case Motif::SceneIcons: return draw_scene_icons(canvas, accent);
        case Motif::Afterglow: {
            Mask band(canvas.width(), canvas.height());
            // Afterglow is a wide soft ellipse near the centre, added as light.
            soft_ellipse(band, 960.0f, 520.0f, 1100.0f, 260.0f);
            add_light(canvas, band, theme::coral, 0.30f);
            return;
        }
    }
    // Only a Motif value outside the listed cases gets here, since each case returns.
    fatal_stop("unknown motif");
}

}  // namespace zeltra::slides
