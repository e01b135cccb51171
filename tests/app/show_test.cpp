// The whole show in one run, from launch to past the start of the last timeline row.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/show_fixture.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

// A bolt or smoke frame takes a few seconds on SwiftShader; a frame-rate record waits for
// the frame after a window ends.
constexpr std::chrono::seconds longest_record_gap = 20s;

TEST_F(ShowTest, ShowsEverySceneKindInTurnAndEndsOnEscapeAfterTheLastRow) {
    ASSERT_TRUE(start_show("show"));
    const SceneStretch stretches[] = {first_slide, discs, bolts, ocean, middle_slides, smoke, last_slide};
    EXPECT_TRUE(shows_in_turn(stretches));
    const auto escape_time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    end_with_escape();

    const auto times = frame_rate_record_times();
    ASSERT_FALSE(times.empty());
    std::string gaps;
    for (std::size_t at = 1; at < times.size(); ++at) {
        if (times[at] - times[at - 1] > longest_record_gap) {
            gaps += " " + std::to_string((times[at] - times[at - 1]).count()) + " s after record " +
                    std::to_string(at - 1) + ";";
        }
    }
    EXPECT_TRUE(gaps.empty()) << "frame-rate records stopped for" << gaps;
    EXPECT_LE(escape_time - times.back(), longest_record_gap) << "no frame-rate record before the end";
}

}  // namespace
}  // namespace zeltra
