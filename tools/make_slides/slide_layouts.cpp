#include "make_slides/slide_layouts.hpp"

#include <cmath>

#include "base/fatal.hpp"
#include "make_slides/backdrops.hpp"
#include "make_slides/palette.hpp"
#include "make_slides/theme.hpp"
#include "make_slides/title_mark.hpp"
#include "make_slides/type/type_stack.hpp"

namespace zeltra::slides {

namespace {

// What every layout draws with.
struct Page {
    Canvas& canvas;
    const SlideContent& slide;
    const TypeStyles& styles;
    Palette palette;
};

// Which styles a layout sets its headline and body lines in, and how far apart.
struct StackRecipe {
    TextStyle headline;
    float headline_leading;
    TextStyle body;
    float body_leading;
    Colour body_colour;
};

// The slide's words in reading order: label, headline, a rule, then the body lines.
TypeStack content_stack(const Page& page, const StackRecipe& recipe) {
    const SlideContent& slide = page.slide;
    TypeStack stack;
    if (!slide.label.empty()) stack.line(page.styles.label, slide.label, page.palette.accent, theme::block_gap);
    for (std::size_t index = 0; index < slide.headline.size(); ++index) {
        const TextStyle style = for_text(recipe.headline, slide.headline[index]);
        stack.line(style, slide.headline[index], page.palette.headline,
                   index == 0 ? theme::block_gap : recipe.headline_leading - cap_height(style));
    }
    if (!slide.headline.empty() && (!slide.body.empty() || !slide.credits.empty()))
        stack.rule(page.palette.accent, theme::block_gap);
    stack.lines(recipe.body, slide.body, recipe.body_colour, theme::block_gap, recipe.body_leading);
    return stack;
}

StackRecipe display_recipe(const Page& page) {
    return {page.styles.hero, theme::hero_size * 1.05f, page.styles.lead, theme::lead_size * 1.4f, page.palette.body};
}

// The small labels along the top edge that the content slides share.
void running_labels(const Page& page) {
    TypeStack left;
    left.line(page.styles.label, U"ZELTRA", page.palette.quiet, 0.0f);
    left.draw(page.canvas, Align::Left, theme::margin_x, theme::running_label_top, theme::safe);
    TypeStack right;
    right.line(page.styles.label, U"MORVEK · FALDERA 2024", page.palette.quiet, 0.0f);
    right.draw(page.canvas, Align::Right, theme::width - theme::margin_x, theme::running_label_top, theme::safe);
}

// A stack centred on the slide.
void place_card(const Page& page) {
    const TypeStack stack = content_stack(page, display_recipe(page));
    stack.draw(page.canvas, Align::Centre, theme::width * 0.5f, theme::optical_centre - stack.height() * 0.5f,
               theme::safe);
}

// A left-aligned statement on the content grid, with a quieter footnote.
void place_statement(const Page& page) {
    const TypeStack stack = content_stack(page, {page.styles.title, theme::title_size * 1.22f, page.styles.lead,
                                                 theme::lead_size * 1.4f, page.palette.quiet});
    stack.draw(page.canvas, Align::Left, theme::statement_left, theme::optical_centre - stack.height() * 0.5f,
               theme::safe);
}

// Names the coming scene inside the frame where its picture will appear: once the scene
// starts, its picture covers these words while the backdrop fades in beside it.
void place_scene_intro(const Page& page) {
    const Rect stage = effect_rect(page.slide.effect_side);
    const TypeStack stack = content_stack(page, display_recipe(page));
    stack.draw(page.canvas, Align::Centre, (stage.left + stage.right) * 0.5f,
               (stage.top + stage.bottom - stack.height()) * 0.5f, stage);
}

// The column of type beside the scene's picture, hanging from the picture's top edge.
void place_scene_column(const Page& page) {
    const EffectSide side = page.slide.effect_side;
    const Rect stage = effect_rect(side);
    // Whole pixels, so the first letters' anti-aliased edges start on the column's edge.
    const float left = side == EffectSide::Left ? std::ceil(stage.right + theme::effect_gutter) : theme::margin_x;
    const float right = side == EffectSide::Left ? theme::width - theme::margin_x
                                                 : std::floor(stage.left - theme::effect_gutter);
    // Letters may overhang the column optically, never into the half gutter by the picture.
    const float slack = theme::effect_gutter * 0.5f;
    const bool list = page.slide.layout == Layout::Greetings;
    const TypeStack stack =
        content_stack(page, {page.styles.title, theme::title_size * 1.1f, list ? page.styles.lead : page.styles.body,
                             list ? theme::lead_size * 1.35f : theme::body_size * 1.42f, page.palette.body});
    stack.draw(page.canvas, Align::Left, left, stage.top,
               {left - slack, theme::margin_y, right + slack, theme::height - theme::margin_y});
}

// Under the title, roles right-aligned against names left-aligned about a centre gutter.
void place_credits(const Page& page) {
    const TextStyle& style = page.styles.body;
    const float leading = theme::body_size * 1.5f;
    TypeStack roles;
    TypeStack names;
    for (const CreditRow& row : page.slide.credits) {
        roles.line(style, row.role, page.palette.quiet, leading - cap_height(style));
        names.line(style, row.name, page.palette.body, leading - cap_height(style));
    }
    const TypeStack stack = content_stack(page, display_recipe(page));
    const float top = theme::optical_centre - (stack.height() + theme::block_gap + roles.height()) * 0.5f;
    const float rows_top = stack.draw(page.canvas, Align::Centre, theme::width * 0.5f, top, theme::safe) +
                           theme::block_gap;
    const float gutter = 28.0f;
    roles.draw(page.canvas, Align::Right, theme::width * 0.5f - gutter, rows_top, theme::safe);
    names.draw(page.canvas, Align::Left, theme::width * 0.5f + gutter, rows_top, theme::safe);
}

}  // namespace

Canvas draw_slide(const SlideContent& slide, const TypeStyles& styles) {
    if (slide.layout == Layout::TitleMark) return draw_title_mark(slide.headline.at(0), styles);
    Canvas canvas = make_backdrop(slide);
    const Page page{canvas, slide, styles, palette_of(slide.mood)};
    // Cards stand alone; the other layouts carry the running labels.
    if (slide.layout != Layout::Card) running_labels(page);
    switch (slide.layout) {
        case Layout::Card: place_card(page); break;
        case Layout::Statement: place_statement(page); break;
        case Layout::SceneIntro: place_scene_intro(page); break;
        case Layout::Backdrop:
        case Layout::Greetings: place_scene_column(page); break;
        case Layout::Credits: place_credits(page); break;
        case Layout::TitleMark: fatal_stop("the title mark has no backdrop");
    }
    return canvas;
}

}  // namespace zeltra::slides
