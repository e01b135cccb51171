// The whole show in stepped time, as zeltra_capture renders it: from the start to past the
// last row, each row starting on the step its music position reaches it, and frames at chosen
// moments checked against what they must show. Stepped time makes it hold on any machine: how
// long a frame takes to render changes nothing in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "capture/show_capture.hpp"
#include "demo/timeline/timeline.hpp"
#include "capture/frame_looks.hpp"
#include "capture/reference_frames.hpp"

namespace zeltra::capture {
namespace {

// The smoke's compute pass runs every step, a good part of a second of a software GPU
// on two cores, through its 42 seconds: the fewer steps the better. At 5 steps a second
// the smoke, advanced 0.2 s at a time, has not risen into the first beam before the second
// comes; at 10 it has, as in real time.
constexpr std::uint32_t STEPS_PER_SECOND = test::REFERENCE_STEPS_PER_SECOND;

using test::FrameLook;

// A frame taken `seconds` after its row starts, and what it must show.
struct Shot {
    std::uint32_t row;
    double seconds;
    FrameLook look;
};

const Shot SHOTS[] = {
    {4, 1.2, FrameLook::Slide},          // slid in from the right
    {7, 2.0, FrameLook::Slide},          // faded in
    {8, 1.4, FrameLook::Slide},
    {11, 1.6, FrameLook::DiscsLeft},
    {14, 1.6, FrameLook::BoltsRight},
    {17, 2.0, FrameLook::OceanLeft},
    {21, 1.0, FrameLook::Slide},         // on the beat's blur
    // The beams sway through the smoke, in and out of it within a second: each shot is at a step
    // whose beam crosses it (stepped time gives every run the same steps).
    {25, 4.6, FrameLook::SmokeOneBeam},   // the row's last step: the smoke has risen into the beam
    {26, 4.0, FrameLook::SmokeTwoBeams},
    {27, 4.0, FrameLook::SmokeThreeBeams},
    {28, 4.0, FrameLook::SmokeFourBeams},
    {32, 3.0, FrameLook::Slide},         // the last slide, standing after its blink
};

// Where the stepping stops: a little past the last shot, with no row left to come.
constexpr double SECONDS_PAST_LAST_ROW = 3.4;

struct SteppedShow {
    std::vector<TrackerPosition> positions;  // per step, what its update read
    std::vector<std::uint32_t> rows;         // per step, the row on screen after it
    std::map<std::uint32_t, CapturedFrame> frames;  // by the row of its shot
    std::map<std::uint32_t, ShaderParams> final_params;
    std::map<std::uint64_t, CapturedFrame> reference_frames;  // by step
};

bool is_reference_step(std::uint64_t step) {
    return std::find(test::REFERENCE_STEPS.begin(), test::REFERENCE_STEPS.end(), step) != test::REFERENCE_STEPS.end();
}

std::optional<double> shot_seconds(std::uint32_t row) {
    for (const Shot& shot : SHOTS) {
        if (shot.row == row) return shot.seconds;
    }
    return std::nullopt;
}

std::uint64_t steps_of(double seconds) { return static_cast<std::uint64_t>(seconds * STEPS_PER_SECOND + 0.5); }

SteppedShow step_through_the_show() {
    ShowCapture capture(STEPS_PER_SECOND);
    SteppedShow show;
    std::uint32_t row = capture.demo().scene_index;
    std::uint64_t row_start = 0;
    const std::uint32_t last_row = SCENE_TIMELINE.size() - 1;
    for (std::uint64_t step = 0;; ++step) {
        const auto seconds = shot_seconds(row);
        const bool shot = seconds && step == row_start + steps_of(*seconds);
        show.positions.push_back(capture.demo().player.position());
        StepOutput output = capture.step(shot || is_reference_step(step));
        if (output.frame && is_reference_step(step)) show.reference_frames[step] = *output.frame;
        if (output.frame && shot) {
            show.final_params[row] = capture.demo().final_pass_params;
            show.frames[row] = std::move(*output.frame);
        }
        show.rows.push_back(capture.demo().scene_index);
        if (capture.demo().scene_index != row) {
            row = capture.demo().scene_index;
            row_start = step;
        }
        if (row == last_row && step == row_start + steps_of(SECONDS_PAST_LAST_ROW)) break;
    }
    return show;
}

TEST(SteppedShow, EveryRowStartsOnTimeAndEachShotShowsWhatItsRowMust) {
    const SteppedShow show = step_through_the_show();

    // Each row comes on the first step whose music position has reached its start.
    std::uint32_t expected_row = 0;
    for (std::size_t step = 0; step < show.rows.size(); ++step) {
        const TrackerPosition position = show.positions[step];
        const TimelinePosition reached{position.order, position.row};
        if (expected_row + 1 < SCENE_TIMELINE.size() && reached >= SCENE_TIMELINE[expected_row + 1].start()) {
            ++expected_row;
        }
        ASSERT_EQ(show.rows[step], expected_row) << "step " << step << " at order " << position.order << " row "
                                                 << int{position.row};
    }
    EXPECT_EQ(expected_row, SCENE_TIMELINE.size() - 1) << "the show went past its last row";

    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(testing::Message() << "row " << shot.row << ", " << shot.seconds << " s in");
        const auto frame = show.frames.find(shot.row);
        ASSERT_NE(frame, show.frames.end());
        EXPECT_EQ(frame->second.timeline_row, shot.row);
        test::expect_frame_looks(frame->second.rgba, shot.look, SCENE_TIMELINE[shot.row].param,
                                 show.final_params.at(shot.row));
    }

    // The costly shaders' pictures stay as they were.
    for (const std::uint64_t step : test::REFERENCE_STEPS) {
        const auto frame = show.reference_frames.find(step);
        ASSERT_NE(frame, show.reference_frames.end()) << "no frame at step " << step;
        test::expect_matches_reference(frame->second.rgba, step);
    }
}

}  // namespace
}  // namespace zeltra::capture
