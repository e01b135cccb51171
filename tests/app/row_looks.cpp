/*
 * Maps each row of SCENE_TIMELINE to the looks a screenshot of it may have: the kind's own mark,
 * the looks once the row has settled, those while its transition runs and those on the frame that
 * switched to it. settled_looks is the base that entering_looks and switching_looks build on. When
 * the row's transition has a length, those two also read the row before, so that row must exist.
 * LookSet keeps its looks as bits, and names() lists them in a fixed order for failure messages.
 */
#include "app/row_looks.hpp"

#include "demo/timeline/timeline.hpp"

namespace zeltra {
namespace {

// The slide-transition's one second and the blink's five; a fade states its own length.
double transition_length(const TimelineEntry& entry) {
    switch (entry.transition_style) {
        case TransitionStyle::NoTransition: return 0.0;
        case TransitionStyle::FadeTransition: return entry.transition_length;
        case TransitionStyle::SlideTransition: return 1.0;
        case TransitionStyle::BlinkTransition: return 5.0;
        case TransitionStyle::QuickBlinkTransition: return 0.5;
    }
    // Reached only for a value outside the five listed styles, which then counts as having no
    // transition.
    return 0.0;
}

bool blinks(const TimelineEntry& entry) {
    return entry.transition_style == TransitionStyle::BlinkTransition ||
           entry.transition_style == TransitionStyle::QuickBlinkTransition;
}

}  // namespace

std::string LookSet::names() const {
    std::string list;
    for (const auto look : {ScreenLook::Unlit, ScreenLook::Slide, ScreenLook::Discs, ScreenLook::Bolts,
                            ScreenLook::Ocean, ScreenLook::Smoke, ScreenLook::Mixed}) {
        // Joins the names with " or " in the order of the list above, whatever order they were
        // added in, so Bolts and Discs give "discs or bolts".
        if (contains(look)) list += (list.empty() ? "" : " or ") + std::string(name_of(look));
    }
    return list.empty() ? "nothing" : list;
}

ScreenLook mark_of(std::size_t row) {
    // at() throws std::out_of_range for a row past the timeline.
    switch (SCENE_TIMELINE.at(row).kind) {
        case SceneKind::Blank: return ScreenLook::Unlit;
        case SceneKind::Slide: return ScreenLook::Slide;
        case SceneKind::Cd: return ScreenLook::Discs;
        case SceneKind::Starwars: return ScreenLook::Bolts;
        case SceneKind::Ocean: return ScreenLook::Ocean;
        case SceneKind::Smoke: return ScreenLook::Smoke;
    }
    // A kind outside the listed ones is marked Mixed.
    return ScreenLook::Mixed;
}

bool shows_an_effect(std::size_t row) {
    const SceneKind kind = SCENE_TIMELINE.at(row).kind;
    // Only Slide and Blank rows are excluded, so every other kind counts as an effect.
    return kind != SceneKind::Slide && kind != SceneKind::Blank;
}

LookSet settled_looks(std::size_t row) {
    const TimelineEntry& entry = SCENE_TIMELINE.at(row);
    LookSet looks{mark_of(row)};
    // A Cd row also allows Slide. A Smoke row, or a Slide row whose param is 0 or 1, also allows
    // Unlit; for example, a Slide row with param 1 gives {Slide, Unlit}.
    if (entry.kind == SceneKind::Cd) looks.add(ScreenLook::Slide);
    if (entry.kind == SceneKind::Smoke || (entry.kind == SceneKind::Slide && entry.param <= 1)) {
        looks.add(ScreenLook::Unlit);
    }
    return looks;
}

RowRange run_of(std::size_t row) {
    const SceneKind kind = SCENE_TIMELINE.at(row).kind;
    // Grows both ways over neighbours of the same kind: if rows 10 to 13 are Cd, asking for row 12
    // gives {10, 13}. A row with no such neighbour gives {row, row}.
    RowRange run{row, row};
    while (run.first > 0 && SCENE_TIMELINE[run.first - 1].kind == kind) --run.first;
    while (run.last + 1 < SCENE_TIMELINE.size() && SCENE_TIMELINE[run.last + 1].kind == kind) ++run.last;
    return run;
}

LookSet entering_looks(std::size_t row) {
    const TimelineEntry& entry = SCENE_TIMELINE.at(row);
    LookSet looks = settled_looks(row);
    // A row without a transition is entered as it settles, so only its settled looks apply.
    if (transition_length(entry) > 0.0) {
        // The picture being left is the previous row's settled look, which is why row - 1 must be
        // a row of the timeline here.
        looks.add(settled_looks(row - 1));
        // A blink leaves a band of picture on black, which reads as lit smoke.
        looks.add(LookSet{ScreenLook::Mixed, ScreenLook::Slide, ScreenLook::Smoke});
        // Half-way it has closed on black.
        if (blinks(entry)) looks.add(ScreenLook::Unlit);
    }
    return looks;
}

LookSet switching_looks(std::size_t row) {
    // With a transition, the switching frame still shows the previous row as it settled; without
    // one, it already shows the new row.
    return transition_length(SCENE_TIMELINE.at(row)) > 0.0 ? settled_looks(row - 1) : settled_looks(row);
}

double transition_seconds(std::size_t row) { return transition_length(SCENE_TIMELINE.at(row)); }

}  // namespace zeltra
