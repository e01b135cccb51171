// Levels of assets/music.xm as the demo's player scales them: no clipping, no gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "music/music_asset.hpp"
#include "music/xmp_render.hpp"

namespace zeltra::testing {
namespace {

struct SongLevels {
    int peak = 0;
    double longest_quiet_seconds = 0;
    std::array<double, 27> rms_by_position{};
};

// The first pass and two loops of the outro.
SongLevels measure_song() {
    XmpRender render(music_bytes(), 48000);
    EXPECT_TRUE(render.loaded());
    SongLevels levels;
    std::array<double, 27> squares{};
    std::array<long, 27> frames{};
    long quiet_frames = 0, longest_quiet = 0;
    for (;;) {
        const RenderedTick tick = render.next();
        if (render.seconds_of(tick.first_frame) > 168.0) break;
        const auto position = static_cast<std::size_t>(tick.position);
        for (std::size_t i = 0; i + 1 < tick.samples.size(); i += 2) {
            const int loudest = std::max(std::abs(tick.samples[i]), std::abs(tick.samples[i + 1]));
            levels.peak = std::max(levels.peak, loudest);
            squares[position] += std::pow(tick.samples[i], 2) + std::pow(tick.samples[i + 1], 2);
            frames[position] += 2;
            quiet_frames = loudest < 33 ? quiet_frames + 1 : 0;  // below -60 dBFS
            longest_quiet = std::max(longest_quiet, quiet_frames);
        }
    }
    for (std::size_t position = 0; position < squares.size(); ++position) {
        const double rms = std::sqrt(squares[position] / static_cast<double>(std::max(1L, frames[position])));
        levels.rms_by_position[position] = 20.0 * std::log10(std::max(rms, 1.0) / 32768.0);
    }
    levels.longest_quiet_seconds = static_cast<double>(longest_quiet) / 48000.0;
    return levels;
}

const SongLevels& song_levels() {
    static const SongLevels levels = measure_song();
    return levels;
}

TEST(MusicLevels, PeakLeavesHeadroomAtTheDemoPlayersScale) {
    // Below 0.7 of full scale with linear panning; a constant-power pan law would lift centred
    // channels by at most sqrt(2), which still stays below full scale.
    EXPECT_LT(song_levels().peak, static_cast<int>(0.7 * 32768));
}

TEST(MusicLevels, NoStretchOfSilence) { EXPECT_LT(song_levels().longest_quiet_seconds, 0.25); }

TEST(MusicLevels, EveryPositionIsAudibleAndTheDropIsLouderThanTheOpening) {
    const auto& rms = song_levels().rms_by_position;
    for (std::size_t position = 0; position < rms.size(); ++position) {
        EXPECT_GT(rms[position], -36.0) << "position " << position;
    }
    EXPECT_GT(rms[4], rms[0] + 6.0);
}

}  // namespace
}  // namespace zeltra::testing
