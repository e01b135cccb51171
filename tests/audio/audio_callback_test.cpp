// The output callback against a second player of the same module, read sample by sample.
#include "audio/audio_callback.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "audio/holds_within.hpp"
#include "audio/xm_fixture.hpp"
#include "base/fatal.hpp"

namespace zeltra {
namespace {

// The frame a stream of `channels` channels should carry for one stereo frame of the player.
std::vector<float> expected_frame(float left, float right, std::uint16_t channels) {
    if (channels == 1) return {(left + right) / 2.0f};
    std::vector<float> frame(channels, 0.0f);
    frame[0] = left;
    frame[1] = right;
    return frame;
}

class OutputCallback : public ::testing::TestWithParam<std::uint16_t> {};

// Buffers of 0, 1, 256 and 1,000 frames in a row: each continues where the last one ended.
TEST_P(OutputCallback, FillsEveryFrameFromThePlayerInOrder) {
    const std::uint16_t channels = GetParam();
    const SharedPlayer player(test::make_player(test::stereo_module(), 48000.0f));
    XmPlayer reference = test::make_player(test::stereo_module(), 48000.0f);
    bool sides_differ = false;
    for (const std::size_t frames : {0u, 1u, 256u, 1000u}) {
        std::vector<float> slots(frames * channels, -9.0f);
        audio_data_callback(player, channels, slots);
        std::vector<float> expected;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float left = *reference.next_sample();
            const float right = *reference.next_sample();
            sides_differ = sides_differ || left != right;
            const std::vector<float> slots_of_frame = expected_frame(left, right, channels);
            expected.insert(expected.end(), slots_of_frame.begin(), slots_of_frame.end());
        }
        ASSERT_EQ(slots, expected) << frames << " frames";
        EXPECT_EQ(player.position(), reference.position());
    }
    EXPECT_TRUE(sides_differ) << "the fixture should tell left from right";
}

// A stream at twice the player's rate: the converted frames, placed by the same rules.
TEST_P(OutputCallback, FillsEveryFrameFromTheConvertedPlayerOnAFasterStream) {
    const std::uint16_t channels = GetParam();
    const SharedPlayer player(test::make_player(test::stereo_module(), 24000.0f));
    RateConverter converter(24000, 48000);
    XmPlayer reference_player = test::make_player(test::stereo_module(), 24000.0f);
    RateConverter reference(24000, 48000);
    const auto next = [&reference_player] { return reference_player.next_sample().value_or(0.0f); };
    for (const std::size_t frames : {0u, 1u, 256u, 1000u}) {
        std::vector<float> slots(frames * channels, -9.0f);
        audio_data_callback(player, channels, slots, &converter);
        std::vector<float> expected;
        for (std::size_t done = 0; done < frames;) {
            const auto stereo = reference.convert(frames - done, next);
            for (std::size_t frame = 0; 2 * frame < stereo.size(); ++frame, ++done) {
                const auto slots_of_frame = expected_frame(stereo[2 * frame], stereo[2 * frame + 1], channels);
                expected.insert(expected.end(), slots_of_frame.begin(), slots_of_frame.end());
            }
        }
        ASSERT_EQ(slots, expected) << frames << " frames";
        EXPECT_EQ(player.position(), reference_player.position());
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, OutputCallback, ::testing::Values(1, 2, 6));

TEST(OutputCallback, AnEmptyBufferRendersNothing) {
    const SharedPlayer player(test::make_player(test::stereo_module(), 48000.0f));
    audio_data_callback(player, 2, {});
    EXPECT_EQ(player.position(), (TrackerPosition{0, 0}));
}

// A fatal on another thread may hold the player while its message waits for the user: from the
// fatal's start the callback neither waits for the player nor plays on.
TEST(OutputCallbackDeathTest, GivesSilenceWithoutThePlayerOnceAFatalStopHasBegun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const SharedPlayer player(test::make_player(test::stereo_module(), 48000.0f));
            const PlayerLock failing_thread = player.lock();
            begin_fatal_stop();
            std::vector<float> slots(512, -9.0f);
            std::atomic<bool> filled{false};
            std::thread([&] {
                audio_data_callback(player, 2, slots);
                filled = true;
            }).detach();
            if (!test::holds_within(std::chrono::seconds(10), [&] { return filled.load(); })) {
                std::fputs("the callback waits for the player the failing thread holds\n", stderr);
                std::_Exit(2);
            }
            if (!std::all_of(slots.begin(), slots.end(), [](float slot) { return slot == 0.0f; })) {
                std::fputs("the callback did not fill its buffer with silence\n", stderr);
                std::_Exit(3);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zeltra
