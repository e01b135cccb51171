/*
 * Tests the typesetting layer. It covers kerning, tracking, where a line's ink sits around its
 * anchor, that text leaving its box stops the generator, and how a TypeStack measures and reports
 * its height. The fixture sets bold type at 100 px per em with no tracking, so em fractions read
 * directly as pixels, and gives an 800 by 300 mask with a rect covering all of it.
 */
#include <gtest/gtest.h>

#include "make_slides/type/type_stack.hpp"
#include "make_slides/type/type_styles.hpp"
#include "make_slides/type/typeset.hpp"

namespace zeltra::slides {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    FontLibrary library;
    FontSet fonts{library};
    TextStyle bold{&fonts.bold, 100.0f, 0.0f};
    Mask mask{800, 300};
    const Rect everywhere{0.0f, 0.0f, 800.0f, 300.0f};
};

TEST_F(TextLayoutTest, KerningPullsKernedPairsTogetherAndLeavesOthersAlone) {
    // The kerned pair "AV" must come out more than 2 px shorter than its letters set apart, while
    // "HH" must match two single H's within 0.01 px.
    EXPECT_LT(measure(bold, U"AV"), measure(bold, U"A") + measure(bold, U"V") - 2.0f);
    EXPECT_NEAR(measure(bold, U"HH"), 2.0f * measure(bold, U"H"), 0.01f);
}

TEST_F(TextLayoutTest, TrackingAddsSpaceBetweenLettersOnly) {
    TextStyle tracked = bold;
    tracked.tracking = 0.1f;
    // Four letters have three gaps, and each gap gains 0.1 em × 100 px = 10 px, so 30 px in all;
    // nothing is added after the last letter.
    EXPECT_NEAR(measure(tracked, U"HHHH"), measure(bold, U"HHHH") + 3.0f * 0.1f * 100.0f, 0.01f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheInkAboutTheAnchor) {
    struct Case {
        Align align;
        float expected_centre;
    };
    const float width = measure(bold, U"HIH");
    // With the anchor at x = 400, Left puts the ink from 400 to 400 + width, so its centre is at
    // 400 + width / 2; Right mirrors this, and Centre sits on 400.
    for (const Case& c : {Case{Align::Left, 400.0f + width / 2}, Case{Align::Centre, 400.0f},
                          Case{Align::Right, 400.0f - width / 2}}) {
        Mask fresh(800, 300);
        const Rect ink = place_line(fresh, bold, U"HIH", c.align, 400.0f, 200.0f, everywhere);
        // Flat letters with equal side bearings: the ink is centred on the advance and sits
        // exactly between the baseline and the cap height.
        EXPECT_NEAR((ink.left + ink.right) / 2, c.expected_centre, 1.5f);
        EXPECT_NEAR(ink.bottom, 200.0f, 1.0f);
        EXPECT_NEAR(200.0f - ink.top, cap_height(bold), 1.5f);
    }
}

TEST_F(TextLayoutTest, TextBeyondItsBoxStopsTheGenerator) {
    const Rect narrow{0.0f, 0.0f, 150.0f, 300.0f};
    // ZELTRA at 100 px, starting at x = 10, runs past the 150 px wide box. "Hi" on a baseline at y
    // = 60 rises past the top edge at y = 0.
    EXPECT_DEATH(place_line(mask, bold, U"ZELTRA", Align::Left, 10.0f, 200.0f, narrow), "outside its box");
    EXPECT_DEATH(place_line(mask, bold, U"Hi", Align::Left, 10.0f, 60.0f, everywhere), "outside its box");
}

TEST_F(TextLayoutTest, StackHeightRunsFromTheFirstCapitalsToTheLastBaseline) {
    TypeStack stack;
    stack.line(bold, U"One", {}, 999.0f);  // the first gap is ignored
    stack.rule({}, 20.0f);
    stack.lines(bold, {U"Two", U"Three"}, {}, 30.0f, 120.0f);
    const float cap = cap_height(bold);
    // The expected height is the first capitals, the rule's 20 px gap, 4 px for the rule, the 30
    // px gap, the second capitals, then 120 px of leading down to the last baseline. The first
    // line's 999 px gap is not counted.
    EXPECT_NEAR(stack.height(), cap + 20.0f + 4.0f + 30.0f + cap + 120.0f, 0.01f);
    Canvas canvas(800, 800, {});
    // draw returns the last baseline, which is the top plus the stack's height.
    EXPECT_NEAR(stack.draw(canvas, Align::Left, 10.0f, 100.0f, {0.0f, 0.0f, 800.0f, 800.0f}), 100.0f + stack.height(),
                0.01f);
}

}  // namespace
}  // namespace zeltra::slides
