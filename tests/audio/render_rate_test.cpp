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

TEST(RenderRate, IsTheDevicesOwnWithinLibxmpsRangeElse48kHzForTheConverter) {
    for (const RateCase rate : {RateCase{3000, 3000},  // too slow for libxmp: the player says so
                                RateCase{4000, 4000}, RateCase{8000, 8000}, RateCase{22050, 22050},
                                RateCase{44100, 44100}, RateCase{48000, 48000}, RateCase{49170, 49170},
                                RateCase{49171, 48000}, RateCase{64000, 48000}, RateCase{88200, 48000},
                                RateCase{96000, 48000}, RateCase{98341, 48000}, RateCase{176400, 48000},
                                RateCase{192000, 48000}, RateCase{384000, 48000}, RateCase{4294967295u, 48000}}) {
        EXPECT_EQ(render_rate_for(rate.device), rate.render) << rate.device << " Hz";
    }
}

}  // namespace
}  // namespace zeltra
