// The rate the player renders at for each device rate.
#include "audio/render_rate.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace zeltra {
namespace {

struct RateCase {
    std::uint32_t device;
    std::uint32_t render;
};

TEST(RenderRate, IsTheDevicesOwnWithinLibxmpsRangeElseItsRateDividedByTheSmallestWholeNumberThatFits) {
    for (const RateCase rate : {RateCase{3000, 3000},  // too slow for libxmp: the player says so
                                RateCase{4000, 4000}, RateCase{44100, 44100}, RateCase{48000, 48000},
                                RateCase{49170, 49170}, RateCase{49171, 24586}, RateCase{88200, 44100},
                                RateCase{96000, 48000}, RateCase{98340, 49170}, RateCase{98341, 32780},
                                RateCase{100000, 33333}, RateCase{176400, 44100}, RateCase{192000, 48000},
                                RateCase{384000, 48000}}) {
        EXPECT_EQ(render_rate_for(rate.device), rate.render) << rate.device << " Hz";
    }
}

}  // namespace
}  // namespace zeltra
