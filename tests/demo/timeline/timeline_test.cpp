/*
 * Checks the invariants of the SCENE_TIMELINE table and of the values derived from it. Starts must
 * rise strictly, stay within the song's 27 order positions and skip orders 20 to 23. Rows whose
 * kind takes a slide index must cover each of the 24 slides once, with slide 20 used twice. Params
 * and transition lengths must fit their kind and style, and the initial constants must copy row 0
 * and wait for row 1. TimelinePosition's ordering and the style-to-function mapping in
 * TRANSITION_FUNCTION_TABLE are checked alongside.
 */
#include "demo/timeline/timeline.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "demo/timeline/scene_state.hpp"

namespace zeltra {
namespace {

constexpr std::uint64_t MODULE_ORDER_POSITIONS = 27;
constexpr std::uint32_t SLIDE_COUNT = 24;

// The kinds whose param is a slide index; Blank rows carry 0 and Smoke rows 1 to 4 instead.
bool param_is_slide_index(SceneKind kind) {
    return kind == SceneKind::Slide || kind == SceneKind::Cd || kind == SceneKind::Starwars ||
           kind == SceneKind::Ocean;
}

TEST(SceneTimeline, StartsRiseStrictlyAndAllLieWithinTheSong) {
    for (std::size_t i = 1; i < SCENE_TIMELINE.size(); ++i) {
        EXPECT_LT(SCENE_TIMELINE[i - 1].start(), SCENE_TIMELINE[i].start()) << "row " << i;
    }
    for (const auto& entry : SCENE_TIMELINE) EXPECT_LT(entry.start_order, MODULE_ORDER_POSITIONS);
    // The sentinel must sort after every real start; since starts rise strictly, checking the last
    // one is enough.
    EXPECT_LT(SCENE_TIMELINE.back().start(), NO_NEXT_START);
}

TEST(SceneTimeline, NoRowStartsWhileTheLastSmokeRowRunsThroughOrders20To23) {
    for (std::size_t i = 0; i < SCENE_TIMELINE.size(); ++i) {
        const auto order = SCENE_TIMELINE[i].start_order;
        EXPECT_FALSE(order >= 20 && order <= 23) << "row " << i << " starts at order " << order;
    }
}

TEST(SceneTimeline, UsesEverySlideOnceExceptSlide20Twice) {
    std::map<std::uint32_t, int> uses;
    for (const auto& entry : SCENE_TIMELINE) {
        // A slide that no row uses never enters the map, so the size check below, together with
        // each key being under 24, means that slides 0 to 23 all appear.
        if (param_is_slide_index(entry.kind)) ++uses[entry.param];
    }
    ASSERT_EQ(uses.size(), SLIDE_COUNT);
    for (const auto& [slide, count] : uses) {
        EXPECT_LT(slide, SLIDE_COUNT);
        EXPECT_EQ(count, slide == 20 ? 2 : 1) << "slide " << slide;
    }
}

TEST(SceneTimeline, ParamsAndLengthsFitTheirKindAndStyle) {
    for (std::size_t i = 0; i < SCENE_TIMELINE.size(); ++i) {
        const auto& entry = SCENE_TIMELINE[i];
        if (entry.kind == SceneKind::Blank) {
            EXPECT_EQ(entry.param, 0u) << "row " << i;
        }
        if (entry.kind == SceneKind::Smoke) {
            EXPECT_GE(entry.param, 1u) << "row " << i;
            EXPECT_LE(entry.param, 4u) << "row " << i;
        }
        if (entry.transition_style == TransitionStyle::FadeTransition) {
            EXPECT_GT(entry.transition_length, 0.0f) << "a fade must have a length, row " << i;
        } else {
            EXPECT_EQ(entry.transition_length, 0.0f) << "row " << i;
        }
        // Kinds run from 0 to 5, and each style must index inside the function table so that the
        // lookup never leaves it.
        EXPECT_LE(static_cast<std::uint32_t>(entry.kind), 5u) << "row " << i;
        EXPECT_LT(static_cast<std::size_t>(entry.transition_style), TRANSITION_FUNCTION_TABLE.size()) << "row " << i;
    }
}

TEST(SceneTimeline, TheInitialStateIsRowZeroWaitingForRowOne) {
    const auto& first = SCENE_TIMELINE[0];
    EXPECT_EQ(first.start(), (TimelinePosition{0, 0}));
    EXPECT_EQ(INITIAL_SCENE_INDEX, 0u);
    EXPECT_EQ(INITIAL_SCENE_KIND, first.kind);
    EXPECT_EQ(INITIAL_SCENE_PARAM, first.param);
    EXPECT_EQ(INITIAL_TRANSITION_STYLE, first.transition_style);
    EXPECT_EQ(INITIAL_TRANSITION_LENGTH, first.transition_length);
    // This agrees with start_after(0), which also returns INITIAL_NEXT_START.
    EXPECT_EQ(INITIAL_NEXT_START, SCENE_TIMELINE[1].start());
}

TEST(TimelinePosition, ComparesOrderFirstThenRow) {
    EXPECT_LT((TimelinePosition{1, 59}), (TimelinePosition{2, 0}));
    EXPECT_LT((TimelinePosition{1, 22}), (TimelinePosition{1, 23}));
    EXPECT_EQ((TimelinePosition{3, 45}), (TimelinePosition{3, 45}));
}

// Styles index the table by their enum value; both blink styles map to the same function, 3.
TEST(TransitionFunctionTable, BothBlinkStylesShareTheBlinkFunction) {
    const auto function_of = [](TransitionStyle style) {
        return TRANSITION_FUNCTION_TABLE[static_cast<std::size_t>(style)];
    };
    EXPECT_EQ(function_of(TransitionStyle::NoTransition), 0);
    EXPECT_EQ(function_of(TransitionStyle::FadeTransition), 1);
    EXPECT_EQ(function_of(TransitionStyle::SlideTransition), 2);
    EXPECT_EQ(function_of(TransitionStyle::BlinkTransition), 3);
    EXPECT_EQ(function_of(TransitionStyle::QuickBlinkTransition), 3);
}

}  // namespace
}  // namespace zeltra
