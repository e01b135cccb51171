// When each order-list position of assets/music.xm starts, rendered with libxmp.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "music/music_asset.hpp"
#include "music/position_starts.hpp"
#include "music/xmp_render.hpp"

namespace zeltra::testing {
namespace {

using test::music_position_count;
using test::music_position_starts;

constexpr double tolerance_seconds = 0.010;
// At this rate every tick of the song is a whole number of frames; libxmp 4.5 truncates
// ticks to whole frames, which at 44.1 kHz would add its own drift to the song's timing.
constexpr int sample_rate = 48000;

TEST(MusicTiming, EveryPositionStartsOnTime) {
    XmpRender render(music_bytes(), sample_rate);
    ASSERT_TRUE(render.loaded());
    std::array<std::optional<double>, music_position_count> starts;
    int last_position = 0;
    while (!starts.back()) {
        const RenderedTick tick = render.next();
        ASSERT_GE(tick.position, last_position) << "the song went back before its last position";
        ASSERT_LT(tick.position, static_cast<int>(music_position_count));
        last_position = tick.position;
        auto& start = starts[static_cast<std::size_t>(tick.position)];
        if (!start) start = render.seconds_of(tick.first_frame);
    }
    for (std::size_t position = 0; position < starts.size(); ++position) {
        EXPECT_NEAR(*starts[position], music_position_starts[position], tolerance_seconds) << "position " << position;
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
        // The first end, 8 s after the start, is where the first repeat begins.
        EXPECT_NEAR(row_zero_starts[loop], music_position_starts.back() + 8.0 * static_cast<double>(loop),
                    tolerance_seconds)
            << "loop " << loop;
    }
}

}  // namespace
}  // namespace zeltra::testing
