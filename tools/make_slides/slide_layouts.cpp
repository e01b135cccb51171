#include "make_slides/slide_layouts.hpp"

#include <algorithm>
#include <cmath>

#include "base/fatal.hpp"
#include "make_slides/backdrops.hpp"
#include "make_slides/palette.hpp"
#include "make_slides/theme.hpp"
#include "make_slides/type_stack.hpp"

namespace zeltra::slides {

namespace {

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

// The small labels along the top edge that every content slide shares.
void running_labels(Canvas& canvas, const Styles& styles, const Palette& palette) {
    TypeStack left;
    left.line(styles.label, U"ZELTRA", palette.quiet, 0.0f);
    left.draw(canvas, Align::Left, theme::margin_x, theme::running_label_top, theme::safe);
    TypeStack right;
    right.line(styles.label, U"MORVEK · FALDERA 2024", palette.quiet, 0.0f);
    right.draw(canvas, Align::Right, theme::width - theme::margin_x, theme::running_label_top, theme::safe);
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

// Which styles a layout sets its headline and body lines in, and how far apart.
struct StackRecipe {
    TextStyle headline;
    float headline_leading;
    TextStyle body;
    float body_leading;
    Colour body_colour;
};

// The slide's words in reading order: label, headline, a rule, then the body lines.
TypeStack content_stack(const SlideContent& slide, const Styles& styles, const Palette& palette,
                        const StackRecipe& recipe) {
    TypeStack stack;
    if (!slide.label.empty()) stack.line(styles.label, slide.label, palette.accent, theme::block_gap);
    for (std::size_t index = 0; index < slide.headline.size(); ++index) {
        const TextStyle style = for_text(recipe.headline, slide.headline[index]);
        stack.line(style, slide.headline[index], palette.headline,
                   index == 0 ? theme::block_gap : recipe.headline_leading - cap(style));
    }
    if (!slide.headline.empty() && (!slide.body.empty() || !slide.credits.empty()))
        stack.rule(palette.accent, theme::block_gap);
    stack.lines(recipe.body, slide.body, recipe.body_colour, theme::block_gap, recipe.body_leading);
    return stack;
}

StackRecipe display_recipe(const Styles& styles, const Palette& palette) {
    return {styles.hero, theme::hero_size * 1.05f, styles.lead, theme::lead_size * 1.4f, palette.body};
}

// A stack centred on the slide.
Canvas draw_card(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    const TypeStack stack = content_stack(slide, styles, palette, display_recipe(styles, palette));
    stack.draw(canvas, Align::Centre, theme::width * 0.5f, theme::optical_centre - stack.height() * 0.5f, theme::safe);
    return canvas;
}

// A left-aligned statement on the content grid, with a quieter footnote.
Canvas draw_statement(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    running_labels(canvas, styles, palette);
    const TypeStack stack = content_stack(
        slide, styles, palette, {styles.title, theme::title_size * 1.22f, styles.lead, theme::lead_size * 1.4f, palette.quiet});
    stack.draw(canvas, Align::Left, theme::statement_left, theme::optical_centre - stack.height() * 0.5f, theme::safe);
    return canvas;
}

// Names the coming scene inside the frame where its picture will appear: once the scene
// starts, its picture covers these words while the backdrop fades in beside it.
Canvas draw_scene_intro(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    running_labels(canvas, styles, palette);
    const Rect stage = effect_rect(slide.effect_side);
    const TypeStack stack = content_stack(slide, styles, palette, display_recipe(styles, palette));
    stack.draw(canvas, Align::Centre, (stage.left + stage.right) * 0.5f,
               (stage.top + stage.bottom - stack.height()) * 0.5f, stage);
    return canvas;
}

// The column of type beside the scene's picture, hanging from the picture's top edge.
Canvas draw_scene_column(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    running_labels(canvas, styles, palette);
    const Rect stage = effect_rect(slide.effect_side);
    // Whole pixels, so the first letters' anti-aliased edges start on the column's edge.
    const float left = slide.effect_side == EffectSide::Left ? std::ceil(stage.right + theme::effect_gutter)
                                                             : theme::margin_x;
    const float right = slide.effect_side == EffectSide::Left ? theme::width - theme::margin_x
                                                              : std::floor(stage.left - theme::effect_gutter);
    // Letters may overhang the column optically, never into the half gutter by the picture.
    const float slack = theme::effect_gutter * 0.5f;
    const bool list = slide.layout == Layout::Greetings;
    const TypeStack stack =
        content_stack(slide, styles, palette,
                      {styles.title, theme::title_size * 1.1f, list ? styles.lead : styles.body,
                       list ? theme::lead_size * 1.35f : theme::body_size * 1.42f, palette.body});
    stack.draw(canvas, Align::Left, left, stage.top,
               {left - slack, theme::margin_y, right + slack, theme::height - theme::margin_y});
    return canvas;
}

// Under the title, roles right-aligned against names left-aligned about a centre gutter.
Canvas draw_credits(const SlideContent& slide, const Styles& styles) {
    Canvas canvas = make_backdrop(slide);
    const Palette palette = palette_of(slide.mood);
    running_labels(canvas, styles, palette);
    const TypeStack stack = content_stack(slide, styles, palette, display_recipe(styles, palette));
    const float leading = theme::body_size * 1.5f;
    const float rows_height = theme::block_gap + cap(styles.body) + leading * static_cast<float>(slide.credits.size() - 1);
    const float top = theme::optical_centre - (stack.height() + rows_height) * 0.5f;
    float baseline = stack.draw(canvas, Align::Centre, theme::width * 0.5f, top, theme::safe) + theme::block_gap +
                     cap(styles.body);
    TypeStack roles;
    TypeStack names;
    for (const CreditRow& row : slide.credits) {
        roles.line(styles.body, row.role, palette.quiet, leading - cap(styles.body));
        names.line(styles.body, row.name, palette.body, leading - cap(styles.body));
    }
    const float gutter = 28.0f;
    roles.draw(canvas, Align::Right, theme::width * 0.5f - gutter, baseline - cap(styles.body), theme::safe);
    names.draw(canvas, Align::Left, theme::width * 0.5f + gutter, baseline - cap(styles.body), theme::safe);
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
