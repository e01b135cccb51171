// The player over small modules written by the test: parse errors, the pair it reports while
// it renders, the restart, and the float scale of its samples.
#include "audio/xm_player.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/case_name.hpp"
#include "audio/xm_fixture.hpp"

namespace zeltra {
namespace {

using test::operator<<;

using ::testing::HasSubstr;
using namespace zeltra::test;

// --- parsing ---------------------------------------------------------------------------------

struct ParseErrorCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

std::vector<std::uint8_t> truncated_xm() {
    std::vector<std::uint8_t> bytes = build_xm(tone_module(1, 128));
    bytes.resize(100);
    return bytes;
}

std::vector<std::uint8_t> xm_with(void (*change)(XmModuleContents&)) {
    XmModuleContents contents = tone_module(1, 128);
    change(contents);
    return build_xm(contents);
}

std::vector<ParseErrorCase> parse_error_cases() {
    const std::string mod_like = "M.K. is a ProTracker tag, not an XM header";
    return {
        {"empty", {}, "not an XM module"},
        {"other_format", {mod_like.begin(), mod_like.end()}, "not an XM module"},
        {"truncated", truncated_xm(), "not a playable XM module"},
        {"empty_order_list", xm_with([](XmModuleContents& contents) { contents.order_list.clear(); }),
         "the order list is empty"},
        {"order_names_a_missing_pattern", xm_with([](XmModuleContents& contents) { contents.order_list = {0, 5}; }),
         "order-list position 1 names pattern 5"},
        {"jump_on_row_255", xm_with([](XmModuleContents& contents) {
             contents.patterns = {empty_pattern(256, 1)};
             place(contents.patterns[0], 1, 255, 0, XmCell{0, 0, 0, xm_effect_position_jump, 0});
         }),
         "row 255 of pattern 0 holds a jump"},
    };
}

class ParseError : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(ParseError, NamesWhatIsWrong) {
    const Result<XmModule> module = parse_xm(GetParam().bytes);
    ASSERT_FALSE(module.ok());
    EXPECT_THAT(module.error(), HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseError, ::testing::ValuesIn(parse_error_cases()),
                         CaseName{});

TEST(ParseXm, ReadsTheChannelCountAndTheLayout) {
    XmModuleContents contents = tone_module(3, 128);
    contents.order_list = {0, 0};
    contents.restart_position = 1;
    place(contents.patterns[0], 3, 10, 2, XmCell{0, 0, 0, xm_effect_pattern_break, 0});
    Result<XmModule> module = parse_xm(build_xm(contents));
    ASSERT_TRUE(module.ok()) << module.error();
    EXPECT_EQ(module.value().channel_count(), 3);
    const SongLayout& layout = module.value().layout();
    ASSERT_EQ(layout.jump_rows.size(), 2u);
    EXPECT_EQ(layout.jump_rows[1].size(), 64u);
    EXPECT_EQ(std::count(layout.jump_rows[1].begin(), layout.jump_rows[1].end(), true), 1);
    EXPECT_TRUE(layout.jump_rows[1][10]);
    EXPECT_EQ(layout.restart_position, 1);
}

TEST(XmPlayerDeathTest, ARateOutsideLibxmpsRangeStops) {
    EXPECT_DEATH(make_player(tone_module(1, 128), 96000.0f), "cannot render at 96000 Hz");
}

// --- the pair while rendering ----------------------------------------------------------------

constexpr float walk_rate = 8000.0f;
constexpr std::size_t walk_tick_frames = 160;  // 8000 / (125 x 0.4), one tick per row at speed 1

void take_samples(XmPlayer& player, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) ASSERT_TRUE(player.next_sample().has_value());
}

// The pair once each of the next `rows` rows has started rendering (speed 1: a row is a tick).
std::vector<TrackerPosition> pairs_per_row(XmPlayer& player, int rows) {
    std::vector<TrackerPosition> pairs;
    for (int row = 0; row < rows; ++row) {
        take_samples(player, 1);
        pairs.push_back(player.position());
        take_samples(player, 2 * walk_tick_frames - 1);
    }
    return pairs;
}

struct WalkCase {
    const char* name;
    XmModuleContents contents;
    std::vector<TrackerPosition> expected;
};

// Positions 0, 1, 2: four plain rows; three rows with a pattern break to row 2 on row 1; four
// rows with a position jump to position 2 on the last row.
XmModuleContents jumping_module() {
    XmModuleContents contents{1, 1, 125, 0, {0, 1, 2}, {empty_pattern(4, 1), empty_pattern(3, 1), empty_pattern(4, 1)},
                      {{full_scale_square(64), 128}}};
    place(contents.patterns[0], 1, 0, 0, XmCell{xm_note_c4, 1});
    place(contents.patterns[1], 1, 1, 0, XmCell{0, 0, 0, xm_effect_pattern_break, 0x02});
    place(contents.patterns[2], 1, 3, 0, XmCell{0, 0, 0, xm_effect_position_jump, 2});
    return contents;
}

// Two positions of two rows, restarting at position 1 after the end of the order list.
XmModuleContents restarting_module() {
    XmModuleContents contents{1, 1, 125, 1, {0, 1}, {empty_pattern(2, 1), empty_pattern(2, 1)}, {{full_scale_square(64), 128}}};
    place(contents.patterns[0], 1, 0, 0, XmCell{xm_note_c4, 1});
    return contents;
}

class PairWhileRendering : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PairWhileRendering, NamesTheRowReadNext) {
    XmPlayer player = make_player(GetParam().contents, walk_rate);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 0})) << "before the first sample";
    EXPECT_EQ(pairs_per_row(player, static_cast<int>(GetParam().expected.size())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, PairWhileRendering,
    ::testing::Values(
        WalkCase{"break_and_jump", jumping_module(),
                 // A jump holds the pair on the row after it (2, 4) until it is taken.
                 {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 1}}},
        WalkCase{"restart_position", restarting_module(), {{0, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 1}, {1, 0}}}),
    CaseName{});

TEST(PairWhileRendering, TheRightSampleOfAFrameDoesNotRender) {
    XmPlayer player = make_player(jumping_module(), walk_rate);
    take_samples(player, 2 * walk_tick_frames - 1);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 1}));
    take_samples(player, 1);  // the right sample of the tick's last frame
    EXPECT_EQ(player.position(), (TrackerPosition{0, 1}));
    take_samples(player, 1);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 2}));
}

// A tick lasts rate / (BPM x 0.4) frames, so a row takes the same time at any rate.
class RowLength : public ::testing::TestWithParam<float> {};

TEST_P(RowLength, IsSpeedTicksOfRateOverBpmTimesPointFour) {
    const float rate = GetParam();
    XmPlayer player = make_player(tone_module(1, 128), rate);
    const auto row_frames = static_cast<std::size_t>(6 * rate / (125 * 0.4f));
    take_samples(player, 2 * row_frames);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 1}));
    take_samples(player, 1);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 2}));
}

INSTANTIATE_TEST_SUITE_P(Rates, RowLength, ::testing::Values(44100.0f, 48000.0f, 22050.0f));

TEST(GoToStart, TakesEffectOnTheNextTickWithTheModulesSpeed) {
    XmModuleContents contents = jumping_module();
    contents.speed = 2;
    place(contents.patterns[1], 1, 0, 0, XmCell{0, 0, 0, xm_effect_set_speed, 3});
    XmPlayer player = make_player(contents, walk_rate);
    take_samples(player, 2 * walk_tick_frames * (4 * 2 + 1));  // position 0, then a tick of (1, 0)
    take_samples(player, walk_tick_frames);                     // half into the next tick
    ASSERT_EQ(player.position(), (TrackerPosition{1, 1}));

    player.go_to_start();
    take_samples(player, walk_tick_frames);  // the rest of the tick already rendered
    EXPECT_EQ(player.position(), (TrackerPosition{1, 1}));
    take_samples(player, 1);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 1}));
    // Back at the module's speed of 2 ticks per row, not the 3 set in position 1.
    take_samples(player, 2 * 2 * walk_tick_frames - 1);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 1}));
    take_samples(player, 1);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 2}));
}

// --- the float scale -------------------------------------------------------------------------

struct Peaks {
    float left = 0.0f;
    float right = 0.0f;
};

// The most negative sample per side over the second half of row 0, once the notes have settled.
Peaks negative_peaks(XmPlayer& player, std::size_t row_frames) {
    take_samples(player, row_frames);
    Peaks peaks;
    for (std::size_t frame = 0; frame < row_frames / 2; ++frame) {
        peaks.left = std::min(peaks.left, *player.next_sample());
        peaks.right = std::min(peaks.right, *player.next_sample());
    }
    return peaks;
}

struct ScaleCase {
    const char* name;
    int channels;
    std::uint8_t panning;
    Peaks expected;
};

class FloatScale : public ::testing::TestWithParam<ScaleCase> {};

// A full-scale channel at full volume, hard to one side, is the amplification, 0.25, there; the
// channels add up without clipping.
TEST_P(FloatScale, IsTheChannelMixTimesTheAmplification) {
    const ScaleCase& c = GetParam();
    XmPlayer player = make_player(tone_module(c.channels, c.panning), 48000.0f);
    const Peaks peaks = negative_peaks(player, 6 * 960);
    // libxmp scales volumes in whole percent, which is off by up to 1 % at six channels.
    EXPECT_NEAR(peaks.left, c.expected.left, 0.01f);
    EXPECT_NEAR(peaks.right, c.expected.right, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatScale,
                         ::testing::Values(ScaleCase{"one_channel_left", 1, 0, {-0.25f, 0.0f}},
                                           ScaleCase{"one_channel_centre", 1, 128, {-0.125f, -0.125f}},
                                           ScaleCase{"six_channels_left", 6, 0, {-1.5f, 0.0f}},
                                           ScaleCase{"eight_channels_left", 8, 0, {-2.0f, 0.0f}},
                                           ScaleCase{"eight_channels_centre", 8, 128, {-1.0f, -1.0f}}),
                         CaseName{});

}  // namespace
}  // namespace zeltra
