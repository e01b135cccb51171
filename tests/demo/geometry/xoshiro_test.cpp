#include "demo/geometry/xoshiro.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zeltra {
namespace {

TEST(Xoshiro256PlusPlus, FollowsThePublishedStepFromAKnownState) {
    // Worked by hand: rotl(1 + 4, 23) + 1, then the state update and the same again.
    Xoshiro256PlusPlus rng({1, 2, 3, 4});
    EXPECT_EQ(rng.next(), 41943041u);
    EXPECT_EQ(rng.next(), 58720359u);
}

TEST(Xoshiro256PlusPlus, UniformRedrawsWhenRoundingReachesHigh) {
    // Floats near 1e8 lie 8 apart, so a unit draw above one half rounds to high and must be
    // drawn again; exactly one half ties to the even 1e8 and stays.
    const float low = 1e8f;
    const float high = 1e8f + 8.0f;
    const Xoshiro256PlusPlus start({0xc000000000000000u, 0x0123456789abcdefu, 0xfedcba9876543210u, 0});

    Xoshiro256PlusPlus expected = start;
    int outputs_taken = 0;
    for (;;) {
        ++outputs_taken;
        if ((expected.next() >> 41) <= (1u << 22)) break;
    }
    ASSERT_GE(outputs_taken, 2) << "the state must make the first draw round up";

    Xoshiro256PlusPlus rng = start;
    EXPECT_EQ(rng.uniform(low, high), low);
    EXPECT_EQ(rng, expected) << "the redraw must take exactly the outputs it needs";
}

TEST(Xoshiro256PlusPlus, UniformScalesTheTop23BitsIntoTheRange) {
    const Xoshiro256PlusPlus start({0x9e3779b97f4a7c15u, 0xbf58476d1ce4e5b9u, 0x94d049bb133111ebu, 0x2545f4914f6cdd1du});
    Xoshiro256PlusPlus raw = start;
    const auto top_bits = static_cast<float>(raw.next() >> 41);
    ASSERT_GT(top_bits, 0.0f);

    Xoshiro256PlusPlus rng = start;
    EXPECT_EQ(rng.uniform(-2.0f, 6.0f), top_bits / 8388608.0f * 8.0f - 2.0f);
    EXPECT_EQ(rng, raw);
}

TEST(Xoshiro256PlusPlusDeathTest, UniformStopsOnAnEmptyOrUnboundedRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float max = std::numeric_limits<float>::max();
    const struct {
        float low;
        float high;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 1.0f}, {nan, 1.0f}, {0.0f, nan}, {0.0f, std::numeric_limits<float>::infinity()},
                 {-max, max}};
    for (const auto& c : cases) {
        Xoshiro256PlusPlus rng({1, 2, 3, 4});
        EXPECT_DEATH(rng.uniform(c.low, c.high), "uniform draw from .* needs low below high and a finite range")
            << c.low << " to " << c.high;
    }
}

}  // namespace
}  // namespace zeltra
