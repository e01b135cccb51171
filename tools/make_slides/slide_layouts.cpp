#include "make_slides/slide_layouts.hpp"

#include <algorithm>
#include <cmath>

#include "base/fatal.hpp"
#include "make_slides/backdrops.hpp"
#include "make_slides/palette.hpp"
#include "make_slides/theme.hpp"
#include "make_slides/typeset.hpp"

namespace zeltra::slides {

namespace {

// Draws lines of type onto the canvas, each checked against the slide's safe box.
class Typesetter {
public:
    Typesetter(Canvas& canvas, Rect allowed) : canvas_(canvas), allowed_(allowed) {}

    Rect line(const TextStyle& style, std::u32string_view text, Align align, float x, float baseline, Colour colour) {
        Mask ink(canvas_.width(), canvas_.height());
        const Rect inked = place_line(ink, style, text, align, x, baseline, allowed_);
        paint(canvas_, ink, colour);
        return inked;
    }

private:
    Canvas& canvas_;
    Rect allowed_;
};

struct Styles {
    TextStyle display;
    TextStyle hero;
    TextStyle title;
    TextStyle lead;
    TextStyle body;
    TextStyle label;
};

Styles styles_of(FontSet& fonts) {
    return {{&fonts.bold, theme::display_size, 0.12f},
            {&fonts.bold, theme::hero_size, -0.01f},
            {&fonts.bold, theme::title_size, -0.01f},
            {&fonts.regular, theme::lead_size, 0.0f},
            {&fonts.regular, theme::body_size, 0.0f},
            {&fonts.condensed_bold, theme::label_size, theme::label_tracking}};
}

// Capitals set large need air between them; mixed case keeps the font's own spacing.
TextStyle for_text(TextStyle style, std::u32string_view text) {
    const bool has_lower_case = std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= U'a' && c <= U'z'; });
    if (!has_lower_case) style.tracking += theme::caps_tracking;
    return style;
}

float cap(const TextStyle& style) { return style.font->cap_height() * style.size; }

void paint_rule(Canvas& canvas, Rect rule, Colour colour) {
    Mask mask(canvas.width(), canvas.height());
    fill_rect(mask, rule);
    paint(canvas, mask, colour);
}

// The small labels along the top edge that every content slide shares.
void running_labels(Typesetter& type, const Styles& styles, const Palette& palette) {
    type.line(styles.label, U"ZELTRA", Align::Left, theme::margin_x, theme::running_label_baseline, palette.quiet);
    type.line(styles.label, U"MORVEK · FALDERA 2024", Align::Right, theme::width - theme::margin_x,
              theme::running_label_baseline, palette.quiet);
}

// The title alone, lit from behind, on transparency. The final pass fades it in by lowering
// colour and alpha alike (in linear light), so the glow's lower alpha makes it bloom out from
// the letters over the seconds; its colours are light enough to keep their warmth while dimmed.
Canvas draw_title_mark(const SlideContent& slide, const Styles& styles) {
    Canvas canvas(theme::width, theme::height, {0.0f, 0.0f, 0.0f, 0.0f});
    Mask haze(canvas.width(), canvas.height());
    soft_ellipse(haze, 960.0f, 540.0f, 1000.0f, 300.0f);
    paint(canvas, haze, from_hex(0xff9872), 0.32f);

    Mask letters(canvas.width(), canvas.height());
    const float baseline = 540.0f + cap(styles.display) * 0.5f;
    place_line(letters, styles.display, slide.headline.at(0), Align::Centre, 960.0f, baseline, theme::safe);
    paint(canvas, blurred(letters, 64), from_hex(0xffa47c), 0.75f);
    paint(canvas, blurred(letters, 16), from_hex(0xffd2b0), 0.85f);
    paint(canvas, letters, theme::paper);
    // Colour falls with alpha, so neither factor of the fade leaves a hard rim where the
    // other reaches zero.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Colour& pixel = canvas.at(x, y);
            const float dim = std::sqrt(pixel.a);
            pixel = {pixel.r * dim, pixel.g * dim, pixel.b * dim, pixel.a};
        }
    }
    return canvas;
}

// A vertical stack centred on the slide: label, big words, rule, then the lines below.
Canvas draw_card(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    Typesetter type(canvas, theme::safe);
    const float hero_step = theme::hero_size * 1.05f;
    const float body_step = theme::lead_size * 1.4f;
    const float label_gap = slide.label.empty() ? 0.0f : cap(styles.label) + 64.0f;
    const float hero_height = cap(styles.hero) + hero_step * static_cast<float>(slide.headline.size() - 1);
    const float body_gap = slide.body.empty() ? 0.0f : 64.0f + 4.0f + 72.0f;
    const float body_height =
        slide.body.empty() ? 0.0f : cap(styles.lead) + body_step * static_cast<float>(slide.body.size() - 1);
    float y = 530.0f - (label_gap + hero_height + body_gap + body_height) * 0.5f;
    if (!slide.label.empty()) {
        type.line(styles.label, slide.label, Align::Centre, 960.0f, y + cap(styles.label), palette.accent);
        y += label_gap;
    }
    y += cap(styles.hero);
    for (const auto line : slide.headline) {
        type.line(for_text(styles.hero, line), line, Align::Centre, 960.0f, y, palette.headline);
        y += hero_step;
    }
    y -= hero_step;
    if (slide.body.empty()) return canvas;
    y += 64.0f;
    paint_rule(canvas, {960.0f - 48.0f, y, 960.0f + 48.0f, y + 4.0f}, palette.accent);
    y += 4.0f + 72.0f + cap(styles.lead);
    for (const auto line : slide.body) {
        type.line(styles.lead, line, Align::Centre, 960.0f, y, palette.body);
        y += body_step;
    }
    return canvas;
}

// A left-aligned statement: label, two big lines, a rule and a footnote.
Canvas draw_statement(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    Typesetter type(canvas, theme::safe);
    running_labels(type, styles, palette);
    const float left = theme::margin_x + 96.0f;
    const float title_step = theme::title_size * 1.22f;
    float y = 360.0f;
    type.line(styles.label, slide.label, Align::Left, left, y, palette.accent);
    y += 64.0f + cap(styles.title);
    for (const auto line : slide.headline) {
        type.line(for_text(styles.title, line), line, Align::Left, left, y, palette.headline);
        y += title_step;
    }
    y += 8.0f - title_step + 56.0f;
    paint_rule(canvas, {left, y, left + 96.0f, y + 4.0f}, palette.accent);
    y += 4.0f + 56.0f + cap(styles.lead);
    for (const auto line : slide.body) {
        type.line(styles.lead, line, Align::Left, left, y, palette.quiet);
        y += theme::lead_size * 1.4f;
    }
    return canvas;
}

// The column of type beside the scene's picture, from the picture's top edge down.
struct Column {
    float left;
    float right;
};

Column column_beside(EffectSide side) {
    const Rect stage = effect_rect(side);
    // Whole pixels, so anti-aliased edges of the first letters stay inside the column.
    if (side == EffectSide::Left) return {std::ceil(stage.right + theme::effect_gutter), theme::width - theme::margin_x};
    return {theme::margin_x, std::floor(stage.left - theme::effect_gutter)};
}

Canvas draw_scene_column(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    const Column column = column_beside(slide.effect_side);
    // Letters may overhang the column's edge optically, never into the half gutter by the picture.
    const float slack = theme::effect_gutter * 0.5f;
    Typesetter type(canvas, {column.left - slack, theme::margin_y, column.right + slack, theme::height - theme::margin_y});
    const Rect stage = effect_rect(slide.effect_side);
    float y = stage.top + cap(styles.label);
    type.line(styles.label, slide.label, Align::Left, column.left, y, palette.accent);
    y += 56.0f;
    const bool list = slide.layout == Layout::Greetings;
    if (!slide.headline.empty()) {
        y += cap(styles.title);
        for (const auto line : slide.headline) {
            type.line(for_text(styles.title, line), line, Align::Left, column.left, y, palette.headline);
            y += theme::title_size * 1.1f;
        }
        y += 48.0f - theme::title_size * 1.1f;
        paint_rule(canvas, {column.left, y, column.left + 96.0f, y + 4.0f}, palette.accent);
        y += 4.0f;
    }
    const TextStyle& body = list ? styles.lead : styles.body;
    const float step = list ? 78.0f : theme::body_size * 1.42f;
    y += (list ? 24.0f : 56.0f) + cap(body);
    for (const auto line : slide.body) {
        type.line(body, line, Align::Left, column.left, y, palette.body);
        y += step;
    }
    Typesetter top(canvas, theme::safe);
    running_labels(top, styles, palette);
    return canvas;
}

// Names the coming scene inside the frame where its picture will appear: once the scene
// starts, its picture covers these words while the backdrop fades in beside it.
Canvas draw_scene_intro(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    const Rect stage = effect_rect(slide.effect_side);
    const float centre = (stage.left + stage.right) * 0.5f;
    Typesetter type(canvas, stage);
    const float body_step = theme::lead_size * 1.4f;
    const float height = cap(styles.label) + 56.0f + cap(styles.hero) + 56.0f + 4.0f + 64.0f + cap(styles.lead) +
                         body_step * static_cast<float>(slide.body.size() - 1);
    float y = (stage.top + stage.bottom - height) * 0.5f + cap(styles.label);
    type.line(styles.label, slide.label, Align::Centre, centre, y, palette.accent);
    y += 56.0f + cap(styles.hero);
    type.line(for_text(styles.hero, slide.headline.at(0)), slide.headline.at(0), Align::Centre, centre, y, palette.headline);
    y += 56.0f;
    paint_rule(canvas, {centre - 48.0f, y, centre + 48.0f, y + 4.0f}, palette.accent);
    y += 4.0f + 64.0f + cap(styles.lead);
    for (const auto line : slide.body) {
        type.line(styles.lead, line, Align::Centre, centre, y, palette.body);
        y += body_step;
    }
    Typesetter top(canvas, theme::safe);
    running_labels(top, styles, palette);
    return canvas;
}

// Roles right-aligned against names left-aligned, about a centre gutter.
Canvas draw_credits(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    Typesetter type(canvas, theme::safe);
    running_labels(type, styles, palette);
    float y = 250.0f + cap(styles.label);
    type.line(styles.label, slide.label, Align::Centre, 960.0f, y, palette.accent);
    y += 56.0f + cap(styles.hero);
    type.line(for_text(styles.hero, slide.headline.at(0)), slide.headline.at(0), Align::Centre, 960.0f, y, palette.headline);
    y += 64.0f;
    paint_rule(canvas, {960.0f - 48.0f, y, 960.0f + 48.0f, y + 4.0f}, palette.accent);
    y += 4.0f + 80.0f + cap(styles.body);
    for (const CreditRow& row : slide.credits) {
        type.line(styles.body, row.role, Align::Right, 960.0f - 28.0f, y, palette.quiet);
        type.line(styles.body, row.name, Align::Left, 960.0f + 28.0f, y, palette.body);
        y += theme::body_size * 1.5f;
    }
    return canvas;
}

}  // namespace

Canvas draw_slide(const SlideContent& slide, FontSet& fonts) {
    const Styles styles = styles_of(fonts);
    switch (slide.layout) {
        case Layout::TitleMark: return draw_title_mark(slide, styles);
        case Layout::Card: return draw_card(slide, styles);
        case Layout::Statement: return draw_statement(slide, styles);
        case Layout::SceneIntro: return draw_scene_intro(slide, styles);
        case Layout::Backdrop:
        case Layout::Greetings: return draw_scene_column(slide, styles);
        case Layout::Credits: return draw_credits(slide, styles);
    }
    fatal_stop("unknown slide layout");
}

}  // namespace zeltra::slides
