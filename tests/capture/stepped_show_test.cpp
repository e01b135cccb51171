// The whole show in stepped time, as zeltra_capture renders it: from the start to past the
// last row, each row starting on the step its music position reaches it, a frame of every row
// checked against what it must show, and the costliest scenes' frames against their reference
// pictures. Stepped time makes it hold on any machine: how long a frame takes to
// render changes nothing in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "capture/frame_looks.hpp"
#include "capture/reference_frames.hpp"
#include "capture/show_capture.hpp"
#include "demo/timeline/timeline.hpp"

namespace zeltra::capture {
namespace {

using test::ExpectedFrame;
using test::FrameLook;

// The smoke's compute pass runs every step, a good part of a second of a software GPU on two
// cores, through its 42 seconds: the fewer steps the better. At 5 steps a second the smoke,
// advanced 0.2 s at a time, has not risen into the first beam before the second comes; at 10
// it has, as in real time. The reference frames were made at 10 too.
constexpr std::uint32_t STEPS_PER_SECOND = test::REFERENCE_STEPS_PER_SECOND;

// The last row comes at 151.8 s, on step 1518; the stepping ends 3.4 s later, past the last
// shot, whether the show got there or not.
constexpr std::uint32_t LAST_ROW = 32;
constexpr std::uint64_t LAST_STEP = 1552;

// The final pass's blur in the order positions that pulse, a time after the last beat:
// 1 / (seconds + 0.01) / 5000.
constexpr float blur_after_beat(float seconds) { return 1.0f / (seconds + 0.01f) / 5000.0f; }
constexpr float ON_THE_BEAT = blur_after_beat(0.0f);

// A frame of the show, the row it must be in and what it must show: one for each row, at a
// step where the row is settled, its transition over and, where the final pass pulses, on a
// beat or at a stated time after one. The steps and values come from the music's rows at 10
// steps a second and the show's figures, worked out by hand: the slides are named by file
// (slide 0 is slides/0.png, slide n is slides/{n-1}.jpg), an effect's backdrop is its own
// slide once the blend from the slide before is over. A blank row draws nothing over the frame
// before; where the final pass blurs, nothing is opaque black.
struct Shot {
    std::uint64_t step;
    std::uint32_t row;
    ExpectedFrame expected;
};

constexpr Shot SHOTS[] = {
    {20, 0, {.look = FrameLook::Blank}},
    // 5 s into the first slide, over the blank row's frame, its brightness -1 / 5 s.
    {79, 1, {.look = FrameLook::Slide, .slide = "slides/0.png", .brightness = -0.2f}},
    {110, 2, {.look = FrameLook::Blank}},
    // 1 s into the second slide: 1 / (1 s + 1) - 0.2.
    {123, 3, {.look = FrameLook::Slide, .slide = "slides/00.jpg", .brightness = 0.3f}},
    {165, 4, {.look = FrameLook::Slide, .slide = "slides/01.jpg"}},  // slid in from the right
    {190, 5, {.look = FrameLook::Slide, .slide = "slides/02.jpg"}},  // slid in
    {215, 6, {.look = FrameLook::Slide, .slide = "slides/03.jpg"}},  // faded in
    {244, 7, {.look = FrameLook::Slide, .slide = "slides/04.jpg"}},
    {272, 8, {.look = FrameLook::Slide, .slide = "slides/05.jpg"}},
    {297, 9, {.look = FrameLook::Slide, .slide = "slides/06.jpg"}},
    // 6 s in, the blink from the slide before over.
    {360, 10, {.look = FrameLook::DiscsLeft, .slide = "slides/07.jpg", .blur = ON_THE_BEAT}},
    {403, 11, {.look = FrameLook::DiscsLeft, .slide = "slides/08.jpg", .blur = ON_THE_BEAT}},
    {430, 12, {.look = FrameLook::DiscsLeft, .slide = "slides/09.jpg", .blur = ON_THE_BEAT}},
    // The bolts cost the most after the smoke: one frame a row, the middle one a reference frame's.
    {520, 13, {.look = FrameLook::BoltsRight, .slide = "slides/10.jpg", .blur = ON_THE_BEAT}},
    {570, 14, {.look = FrameLook::BoltsRight, .slide = "slides/11.jpg", .blur = ON_THE_BEAT}},
    {590, 15, {.look = FrameLook::BoltsRight, .slide = "slides/12.jpg", .blur = ON_THE_BEAT}},
    {687, 16, {.look = FrameLook::OceanLeft, .slide = "slides/13.jpg", .blur = ON_THE_BEAT}},
    {740, 17, {.look = FrameLook::OceanLeft, .slide = "slides/14.jpg", .blur = ON_THE_BEAT}},
    {800, 18, {.look = FrameLook::OceanLeft, .slide = "slides/15.jpg", .blur = ON_THE_BEAT}},
    {897, 19, {.look = FrameLook::Slide, .slide = "slides/16.jpg", .blur = ON_THE_BEAT}},
    {920, 20, {.look = FrameLook::Blank, .blur = ON_THE_BEAT}},
    {943, 21, {.look = FrameLook::Slide, .slide = "slides/17.jpg", .blur = ON_THE_BEAT}},
    // Its fade ends on a beat; a step later, the pulse 0.2 s old.
    {959, 22, {.look = FrameLook::Slide, .slide = "slides/18.jpg", .blur = blur_after_beat(0.2f)}},
    {977, 23, {.look = FrameLook::Slide, .slide = "slides/19.jpg", .blur = ON_THE_BEAT}},
    // Its one step with the fade over, 0.5 s in: the slide of the row before stays.
    {992, 24, {.look = FrameLook::Blank}},
    // The beams sway through the smoke, in and out of it within a second: each shot is at a
    // step where every beam crosses it. The first row's last step: the smoke has risen.
    {1039, 25, {.look = FrameLook::Smoke, .beams = 1}},
    {1060, 26, {.look = FrameLook::Smoke, .beams = 2}},
    {1120, 27, {.look = FrameLook::Smoke, .beams = 3}},
    {1260, 28, {.look = FrameLook::Smoke, .beams = 4}},
    // The row begins on a beat and ends before the next: 0.6 s in, its fade over.
    {1419, 29, {.look = FrameLook::Slide, .slide = "slides/19.jpg", .blur = blur_after_beat(0.6f)}},
    {1440, 30, {.look = FrameLook::Slide, .slide = "slides/20.jpg", .blur = ON_THE_BEAT}},
    {1493, 31, {.look = FrameLook::Slide, .slide = "slides/21.jpg", .blur = ON_THE_BEAT}},
    {1548, 32, {.look = FrameLook::Slide, .slide = "slides/22.jpg"}},  // the last slide, after its blink
};

constexpr bool one_shot_a_row_in_order() {
    for (std::size_t row = 0; row < std::size(SHOTS); ++row) {
        if (SHOTS[row].row != row || (row > 0 && SHOTS[row].step <= SHOTS[row - 1].step)) return false;
    }
    return std::size(SHOTS) == LAST_ROW + 1;
}
static_assert(one_shot_a_row_in_order());

struct SteppedShow {
    std::vector<TrackerPosition> positions;  // per step, what its update read
    std::vector<std::uint32_t> rows;         // per step, the row on screen after it
    std::map<std::uint64_t, CapturedFrame> frames;  // by step
};

std::set<std::uint64_t> steps_to_render() {
    std::set<std::uint64_t> steps(test::REFERENCE_STEPS.begin(), test::REFERENCE_STEPS.end());
    for (const Shot& shot : SHOTS) steps.insert(shot.step);
    return steps;
}

SteppedShow step_through_the_show() {
    const std::set<std::uint64_t> rendered = steps_to_render();
    ShowCapture capture(STEPS_PER_SECOND);
    SteppedShow show;
    for (std::uint64_t step = 0; step <= LAST_STEP; ++step) {
        show.positions.push_back(capture.demo().player.position());
        StepOutput output = capture.step(rendered.contains(step));
        if (output.frame) show.frames.emplace(step, std::move(*output.frame));
        show.rows.push_back(capture.demo().scene_index);
    }
    return show;
}

double seconds_of(std::uint64_t step) { return static_cast<double>(step) / STEPS_PER_SECOND; }

std::string step_and_time(std::uint64_t step) { return fmt::format("step {} ({:.1f} s)", step, seconds_of(step)); }

TEST(SteppedShow, EveryRowStartsOnTimeAndEachFrameShowsWhatItMust) {
    const SteppedShow show = step_through_the_show();

    // Each row comes on the first step whose music position has reached its start.
    std::uint32_t expected_row = 0;
    for (std::size_t step = 0; step < show.rows.size(); ++step) {
        const TrackerPosition position = show.positions[step];
        const TimelinePosition reached{position.order, position.row};
        if (expected_row + 1 < SCENE_TIMELINE.size() && reached >= SCENE_TIMELINE[expected_row + 1].start()) {
            ++expected_row;
        }
        if (show.rows[step] != expected_row) {
            ADD_FAILURE() << step_and_time(step) << " at order " << position.order << " row " << int{position.row}
                          << " shows row " << show.rows[step] << " instead of row " << expected_row;
            break;
        }
    }
    EXPECT_EQ(show.rows.back(), LAST_ROW) << "by " << step_and_time(LAST_STEP) << " the show reached only row "
                                          << show.rows.back();

    // The final pass blends over the frame drawn before: the last one read back, as the steps
    // that render unread come only before rows that cover the whole frame.
    const std::vector<std::uint8_t> nothing_drawn;
    for (const Shot& shot : SHOTS) {
        const std::string where = "row " + std::to_string(shot.row) + " at " + step_and_time(shot.step);
        const auto frame = show.frames.find(shot.step);
        ASSERT_TRUE(frame != show.frames.end()) << where << ": no frame rendered";
        EXPECT_EQ(frame->second.timeline_row, shot.row) << where << ": the frame is of another row";
        const auto& beneath = frame == show.frames.begin() ? nothing_drawn : std::prev(frame)->second.rgba;
        test::expect_frame_looks({frame->second.rgba, beneath, seconds_of(shot.step), where}, shot.expected);
    }

    // The costliest scenes' pictures stay as they were.
    for (const std::uint64_t step : test::REFERENCE_STEPS) {
        const auto frame = show.frames.find(step);
        ASSERT_TRUE(frame != show.frames.end()) << "no frame rendered at " << step_and_time(step);
        test::expect_matches_reference(frame->second.rgba, step);
    }
}

}  // namespace
}  // namespace zeltra::capture
