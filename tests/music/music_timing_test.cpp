// When each order-list position of assets/music.xm starts, rendered with libxmp.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "music/music_asset.hpp"
#include "music/xmp_render.hpp"

namespace zeltra::testing {
namespace {

// Seconds from the first rendered sample, positions 0 to 26.
constexpr std::array<double, 27> position_starts = {
    0,     8.00,   16.00,  24.00,  34.70,  40.04,  45.37,  50.70,  56.04,  61.37,  66.70,  72.04,  77.37, 82.70,
    88.04, 93.37,  98.70,  104.04, 109.37, 114.70, 120.04, 125.37, 130.70, 136.04, 141.37, 146.70, 152.04};
constexpr double tolerance_seconds = 0.010;
// At this rate every tick of the song is a whole number of frames; libxmp 4.5 truncates
// ticks to whole frames, which at 44.1 kHz would add its own drift to the song's timing.
constexpr int sample_rate = 48000;

TEST(MusicTiming, EveryPositionStartsOnTime) {
    XmpRender render(music_bytes(), sample_rate);
    ASSERT_TRUE(render.loaded());
    std::array<std::optional<double>, 27> starts;
    int last_position = 0;
    while (!starts[26]) {
        const RenderedTick tick = render.next();
        ASSERT_GE(tick.position, last_position) << "the song went back before its last position";
        ASSERT_LT(tick.position, 27);
        last_position = tick.position;
        auto& start = starts[static_cast<std::size_t>(tick.position)];
        if (!start) start = render.seconds_of(tick.first_frame);
    }
    for (std::size_t position = 0; position < starts.size(); ++position) {
        EXPECT_NEAR(*starts[position], position_starts[position], tolerance_seconds) << "position " << position;
    }
}

TEST(MusicTiming, LastPositionRepeatsEveryEightSecondsAndNeverLeaves) {
    XmpRender render(music_bytes(), sample_rate);
    ASSERT_TRUE(render.loaded());
    std::vector<double> row_zero_starts;
    bool reached_end = false;
    while (row_zero_starts.size() < 4) {
        const RenderedTick tick = render.next();
        if (tick.position == 26) reached_end = true;
        if (!reached_end) continue;
        ASSERT_EQ(tick.position, 26) << "after " << row_zero_starts.size() << " loops";
        if (tick.row == 0 && tick.tick == 0) row_zero_starts.push_back(render.seconds_of(tick.first_frame));
    }
    for (std::size_t loop = 0; loop < row_zero_starts.size(); ++loop) {
        // 152.04 is the first start; the first end, 160.04, is where the first repeat begins.
        EXPECT_NEAR(row_zero_starts[loop], 152.04 + 8.0 * static_cast<double>(loop), tolerance_seconds)
            << "loop " << loop;
    }
}

}  // namespace
}  // namespace zeltra::testing
