// The pair over the embedded "music.xm": when each position starts, and the last position's
// endless loop through its own position jump.
#include <gtest/gtest.h>

#include <vector>

#include "audio/case_name.hpp"
#include "audio/xm_player.hpp"
#include "music/position_starts.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra {
namespace {

using test::operator<<;

struct PairChange {
    TrackerPosition pair;
    double seconds;  // when the frame that changed it starts
};

// Every change of the pair over the first `seconds` of the song, rendered at `rate`.
std::vector<PairChange> pair_changes(float rate, double seconds) {
    const EmbeddedEntry* file = find_file("music.xm");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return {};
    XmPlayer player(parse_xm(file->contents).value_or_stop(), rate);
    player.go_to_start();
    std::vector<PairChange> changes;
    TrackerPosition last = player.position();
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        player.next_sample();
        player.next_sample();
        if (player.position() != last) {
            last = player.position();
            changes.push_back({last, static_cast<double>(frame) / rate});
        }
    }
    return changes;
}

// One pass takes 160.04 s; then position 26 repeats every 8 s. Two repeats are enough.
constexpr double walk_seconds = 177.0;

struct RateCase {
    const char* name;
    float rate;
    // libxmp cuts each tick to whole frames: at 44,100 Hz and 120 BPM a tick is 918 frames, not
    // 918.75, and the song runs 0.08 % fast.
    double tempo_drift;
};

class MusicPosition : public ::testing::TestWithParam<RateCase> {
protected:
    static const std::vector<PairChange>& changes() {
        static std::vector<PairChange> at_48000 = pair_changes(48000.0f, walk_seconds);
        static std::vector<PairChange> at_44100 = pair_changes(44100.0f, walk_seconds);
        return GetParam().rate == 48000.0f ? at_48000 : at_44100;
    }

    // Within 6 ms of the rounded figure and the rate's drift.
    static double tolerance(double seconds) { return 0.006 + seconds * GetParam().tempo_drift; }
};

// Row 1 of a position is read next once its row 0 renders, at the position's start.
TEST_P(MusicPosition, EachPositionStartsWhenItsFirstRowIsRendered) {
    const auto& expected_start = test::music_position_starts;
    std::vector<double> start(expected_start.size(), -1.0);
    for (const PairChange& change : changes()) {
        if (change.pair.row == 1 && start[change.pair.order] < 0) start[change.pair.order] = change.seconds;
    }
    for (std::size_t order = 0; order < start.size(); ++order) {
        EXPECT_NEAR(start[order], expected_start[order], tolerance(expected_start[order])) << "position " << order;
    }
}

TEST_P(MusicPosition, ReadsRowZeroOfTheLastPositionOnceThenLoopsThroughRow64) {
    const std::vector<PairChange>& all = changes();
    std::size_t row_zero_index = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].pair == TrackerPosition{26, 0}) {
            ASSERT_EQ(row_zero_index, all.size()) << "(26, 0) read again at " << all[i].seconds << " s";
            row_zero_index = i;
        }
    }
    ASSERT_LT(row_zero_index + 1, all.size());
    // (26, 0) stands while row 63 of position 25 renders.
    EXPECT_EQ(all[row_zero_index - 1].pair, (TrackerPosition{25, 63}));
    EXPECT_NEAR(all[row_zero_index].seconds, 151.95, tolerance(151.95));
    EXPECT_NEAR(all[row_zero_index + 1].seconds, 152.04, tolerance(152.04));

    std::uint8_t expected_row = 1;
    for (std::size_t i = row_zero_index + 1; i < all.size(); ++i) {
        ASSERT_EQ(all[i].pair, (TrackerPosition{26, expected_row})) << "at " << all[i].seconds << " s";
        expected_row = expected_row == 64 ? 1 : static_cast<std::uint8_t>(expected_row + 1);
    }
    EXPECT_GT(all.back().seconds, 175.0) << "the loop went round twice";
}

// The same song timing at either rate: only the samples per tick change.
INSTANTIATE_TEST_SUITE_P(Rates, MusicPosition,
                         ::testing::Values(RateCase{"at_48000_Hz", 48000.0f, 0.0}, RateCase{"at_44100_Hz", 44100.0f, 0.001}),
                         test::CaseName{});

}  // namespace
}  // namespace zeltra
