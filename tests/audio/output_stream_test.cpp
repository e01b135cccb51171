// The output side on SDL's dummy driver, which calls back in real time without a sound server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_thread.hpp"
#include "audio/music_player.hpp"
#include "audio/output_stream.hpp"
#include "audio/case_name.hpp"
#include "audio/holds_within.hpp"
#include "audio/xm_fixture.hpp"

namespace zeltra {
namespace {

using test::holds_within;
using test::operator<<;

using namespace std::chrono_literals;

// The overwrite flag 1 replaces any driver already set in the environment, and each test sets the
// driver before it looks for a device.
void use_audio_driver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

SharedPlayer tone_player() { return SharedPlayer(test::make_player(test::tone_module(1, 128), 48000.0f)); }

TEST(OutputStream, PlaysUntilDroppedThenReleasesTheCallbacksHandle) {
    use_audio_driver("dummy");
    const std::optional<OutputDevice> device = OutputDevice::find_default();
    // ASSERT ends the test before *device is read when no device is found.
    ASSERT_TRUE(device.has_value());
    const SharedPlayer player = tone_player();
    {
        Result<OutputStream> stream =
            OutputStream::build(*device, StreamSettings{2, 48000, output_buffer_frames}, player);
        ASSERT_TRUE(stream.ok()) << stream.error();
        ASSERT_TRUE(stream.value().play());
        EXPECT_TRUE(holds_within(20s, [&] { return player.position().row >= 2; })) << "the callbacks render rows";
        // Two handles while the stream lives: the test's player and the one the callbacks hold.
        // The count drops back to one when the stream is destroyed at the end of this scope.
        EXPECT_EQ(player.handle_count(), 2);
    }
    EXPECT_EQ(player.handle_count(), 1);
    const TrackerPosition stopped = player.position();
    // Finding the same position after 200 ms shows that no callback still renders after the drop.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player.position(), stopped) << "nothing renders once the stream is dropped";
}

TEST(OutputStream, PlayingForADurationKeepsTheStreamThatLongThenDropsIt) {
    use_audio_driver("dummy");
    const std::optional<OutputDevice> device = OutputDevice::find_default();
    ASSERT_TRUE(device.has_value());
    const SharedPlayer player = tone_player();

    const auto start = std::chrono::steady_clock::now();
    // play_output_stream returns only after the duration has passed, so the elapsed time is at
    // least 300 ms.
    play_output_stream(StreamSettings{2, 48000, output_buffer_frames}, *device, player, 300ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    EXPECT_EQ(player.handle_count(), 1);
    const TrackerPosition stopped = player.position();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player.position(), stopped) << "nothing renders once the stream is dropped";
}

TEST(StreamSettings, TakeTheDevicesChannelsAndRateWithABufferForTheRate) {
    struct Case {
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint32_t buffer_frames;
    };
    // In these cases the buffer grows with the rate: 256 frames at 44.1 and 48 kHz, 512 at 96 kHz
    // and 1024 at 192 kHz. The channel counts pass through unchanged up to 255.
    for (const Case device : {Case{1, 44100, 256}, Case{2, 48000, 256}, Case{6, 96000, 512}, Case{255, 192000, 1024}}) {
        const StreamSettings settings = stream_settings_for(OutputConfig{device.channels, device.rate});
        EXPECT_EQ(settings.channels, device.channels);
        EXPECT_EQ(settings.sample_rate, device.rate);
        EXPECT_EQ(settings.buffer_frames, device.buffer_frames) << device.rate << " Hz";
    }
}

TEST(OutputStream, ADeviceRefusingTheFormatGivesSdlsError) {
    use_audio_driver("dummy");
    const std::optional<OutputDevice> device = OutputDevice::find_default();
    ASSERT_TRUE(device.has_value());
    const SharedPlayer player = tone_player();
    // SDL refuses nine channels; the error string is SDL's own, and a failed build leaves the
    // player's handle count at one.
    Result<OutputStream> stream = OutputStream::build(*device, StreamSettings{9, 48000, output_buffer_frames}, player);
    ASSERT_FALSE(stream.ok());
    EXPECT_EQ(stream.error(), "Unsupported number of audio channels.");
    EXPECT_EQ(player.handle_count(), 1);
}

// name names the test instance through CaseName; run is a plain function pointer, so every case
// uses a lambda without captures.
struct FatalCase {
    const char* name;
    const char* driver;
    void (*run)();
    const char* message;
};

class AudioStartDeathTest : public ::testing::TestWithParam<FatalCase> {};

// The message is matched as a regular expression against what the dying process writes to stderr.
TEST_P(AudioStartDeathTest, StopsWithTheMessage) {
    use_audio_driver(GetParam().driver);
    EXPECT_DEATH(GetParam().run(), GetParam().message);
}

// The dummy driver has a device but cannot tell its configuration; an unknown driver has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioStartDeathTest,
    ::testing::Values(
        FatalCase{"player_without_device", "no_such_driver", [] { create_music_player(); },
                  "no output device available"},
        FatalCase{"player_without_configuration", "dummy", [] { create_music_player(); },
                  "configuration is unavailable under the dummy audio driver"},
        FatalCase{"thread_without_configuration", "dummy", [] { start_audio_thread(tone_player()); },
                  "failed to get default output config"},
        FatalCase{"stream_refusing_the_format", "dummy",
                  [] {
                      // The dummy driver provides a device, as the earlier tests assert, so the
                      // dereference on the next line is reached.
                      const std::optional<OutputDevice> device = OutputDevice::find_default();
                      // With nine channels the build fails, and the expected death message carries
                      // SDL's error after the program's own prefix.
                      play_output_stream(StreamSettings{9, 48000, output_buffer_frames}, *device, tone_player(), 0ms);
                  },
                  "failed to build output stream: Unsupported number of audio channels"},
        FatalCase{"device_without_channels", "dummy", [] { stream_settings_for(OutputConfig{0, 48000}); },
                  "the default output device reports 0 channels; an output stream carries 1 to 255"},
        FatalCase{"device_with_more_channels_than_a_stream_carries", "dummy",
                  [] { stream_settings_for(OutputConfig{256, 48000}); },
                  "the default output device reports 256 channels; an output stream carries 1 to 255"}),
    test::CaseName{});

}  // namespace
}  // namespace zeltra
