// The per-frame values the final pass receives and the beat they pulse on, computed from the
// scene and beat times alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "demo/timeline/beat.hpp"
#include "demo/timeline/final_pass_params.hpp"

namespace zeltra {
namespace {

struct BeatCase {
    std::uint64_t order;
    std::uint64_t row;
    std::uint64_t last_row;
    bool beat;
};

TEST(Beat, FallsOnEveryFourthRowAndEveryEighthInTheSlowOrders) {
    const BeatCase cases[] = {
        {0, 0, 0, false},    // start-up: row 0 already seen
        {0, 4, 3, true},     // the first beat of the show
        {0, 4, 4, false},    // the same row in a later frame
        {0, 6, 3, false},    // not a beat row
        {0, 8, 4, true},     // a beat row whose predecessor no frame saw
        {10, 4, 3, false},   // slow orders beat every 8th row
        {10, 8, 7, true},
        {24, 12, 11, false},
        {25, 16, 15, true},
        {14, 12, 11, true},  // order 14 is not slow
        {26, 64, 63, true},  // the passing row 64 of a position jump
        {12, 64, 63, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_beat(c.order, c.row, c.last_row), c.beat)
            << "order " << c.order << " row " << c.row << " after row " << c.last_row;
    }
}

TEST(Beat, BlursOnlyInThePulsingOrdersFrom002AtTheBeat) {
    for (std::uint64_t order = 0; order <= 26; ++order) {
        const bool pulsing = (order >= 4 && order <= 15) || order == 24 || order == 25;
        EXPECT_FLOAT_EQ(blur_pulse(order, 0.0f), pulsing ? 0.02f : 0.0f) << "order " << order;
        // Decays, but never to exactly zero, so the final pass blurs throughout these orders.
        EXPECT_EQ(blur_pulse(order, 1000.0f) > 0.0f, pulsing) << "order " << order;
    }
    EXPECT_FLOAT_EQ(blur_pulse(5, 0.09f), 0.002f);
}

TEST(BrightnessOffset, RisesOutOfDarknessOnSlide0AndSettlesFromAFlashOnSlide1) {
    EXPECT_EQ(brightness_offset(SceneKind::Slide, 0, 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(brightness_offset(SceneKind::Slide, 0, 1.0f), -1.0f);
    EXPECT_FLOAT_EQ(brightness_offset(SceneKind::Slide, 0, 4.0f), -0.25f);
    EXPECT_FLOAT_EQ(brightness_offset(SceneKind::Slide, 1, 0.0f), 0.8f);
    EXPECT_FLOAT_EQ(brightness_offset(SceneKind::Slide, 1, 1.0f), 0.3f);
    EXPECT_EQ(brightness_offset(SceneKind::Slide, 1, 4.0f), 0.0f);
    EXPECT_EQ(brightness_offset(SceneKind::Slide, 1, 60.0f), 0.0f);
    EXPECT_EQ(brightness_offset(SceneKind::Slide, 2, 0.0f), 0.0f);
    EXPECT_EQ(brightness_offset(SceneKind::Cd, 0, 0.0f), 0.0f);
    EXPECT_EQ(brightness_offset(SceneKind::Blank, 1, 0.0f), 0.0f);
}

struct ProgressCase {
    TransitionStyle style;
    float length;
    float scene_time;
    float progress;
};

TEST(TransitionProgress, FollowsEachStylesCurve) {
    using enum TransitionStyle;
    const ProgressCase cases[] = {
        {NoTransition, 0.0f, 0.0f, 0.0f},
        {NoTransition, 0.0f, 2.5f, 2.5f},
        {SlideTransition, 0.0f, 0.75f, 0.75f},
        {FadeTransition, 1.0f, 0.0f, 0.0f},  // a switching frame shows the old picture only
        {FadeTransition, 0.2f, 0.1f, 0.5f},
        {FadeTransition, 0.2f, 0.2f, 1.0f},
        {FadeTransition, 0.5f, 0.75f, 1.5f},
        {BlinkTransition, 0.0f, 0.0f, 0.0f},
        {BlinkTransition, 0.0f, 1.0f, 0.1052f},  // the slow part, 0.1052 t
        {BlinkTransition, 0.0f, 4.0f, 0.4208f},
        {BlinkTransition, 0.0f, 4.9f, 0.8f},  // then 2t - 9
        {BlinkTransition, 0.0f, 5.0f, 1.0f},
        {QuickBlinkTransition, 0.0f, 0.25f, 0.5f},
        {QuickBlinkTransition, 0.0f, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(transition_progress(c.style, c.scene_time, c.length), c.progress, 1e-5f)
            << "style " << static_cast<int>(c.style) << " at " << c.scene_time << " s";
    }
}

TEST(FinalPassParams, CarriesTheStylesFunctionTheDemoTimeAndTheBeatsBlur) {
    const ShaderParams params = final_pass_params({.kind = SceneKind::Cd,
                                                   .param = 8,
                                                   .style = TransitionStyle::QuickBlinkTransition,
                                                   .transition_length = 0.0f,
                                                   .scene_time = 0.25f,
                                                   .beat_time = 0.0f,
                                                   .demo_time = 61.5,
                                                   .order = 4});
    EXPECT_EQ(params.shader_function, 3);
    EXPECT_FLOAT_EQ(params.time, 61.5f);
    EXPECT_EQ(params.x, 0.0f);
    EXPECT_FLOAT_EQ(params.transition, 0.5f);
    EXPECT_FLOAT_EQ(params.x2, 0.02f);

    const ShaderParams fade = final_pass_params({.kind = SceneKind::Slide,
                                                 .param = 5,
                                                 .style = TransitionStyle::FadeTransition,
                                                 .transition_length = 1.0f,
                                                 .scene_time = 0.5f,
                                                 .beat_time = 0.0f,
                                                 .demo_time = 10.0,
                                                 .order = 2});
    EXPECT_EQ(fade.shader_function, 1);
    EXPECT_FLOAT_EQ(fade.transition, 0.5f);
    EXPECT_EQ(fade.x2, 0.0f);
}

}  // namespace
}  // namespace zeltra
