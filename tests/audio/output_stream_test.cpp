// The output side on SDL's dummy driver, which calls back in real time without a sound server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_thread.hpp"
#include "audio/music_player.hpp"
#include "audio/output_stream.hpp"
#include "audio/case_name.hpp"
#include "audio/xm_fixture.hpp"

namespace zeltra {
namespace {

using test::operator<<;

using namespace std::chrono_literals;

void use_audio_driver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

SharedPlayer tone_player() { return SharedPlayer(test::make_player(test::tone_module(1, 128), 48000.0f)); }

TEST(OutputStream, PlaysUntilDroppedThenReleasesTheCallbacksHandle) {
    use_audio_driver("dummy");
    const std::optional<OutputDevice> device = OutputDevice::find_default();
    ASSERT_TRUE(device.has_value());
    const SharedPlayer player = tone_player();

    play_output_stream(StreamSettings{2, 48000, output_buffer_frames}, *device, player, 600ms);

    EXPECT_EQ(player.handle_count(), 1);
    // A row lasts 0.12 s here: about five rows were rendered, fewer on a busy machine.
    const TrackerPosition stopped = player.position();
    EXPECT_EQ(stopped.order, 0);
    EXPECT_GE(stopped.row, 1);
    EXPECT_LE(stopped.row, 8);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player.position(), stopped) << "nothing renders once the stream is dropped";
}

TEST(OutputStream, ADeviceRefusingTheFormatGivesSdlsError) {
    use_audio_driver("dummy");
    const std::optional<OutputDevice> device = OutputDevice::find_default();
    ASSERT_TRUE(device.has_value());
    const SharedPlayer player = tone_player();
    Result<OutputStream> stream = OutputStream::build(*device, StreamSettings{9, 48000, output_buffer_frames}, player);
    ASSERT_FALSE(stream.ok());
    EXPECT_EQ(stream.error(), "Unsupported number of audio channels.");
    EXPECT_EQ(player.handle_count(), 1);
}

struct FatalCase {
    const char* name;
    const char* driver;
    void (*run)();
    const char* message;
};

class AudioStartDeathTest : public ::testing::TestWithParam<FatalCase> {};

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
                      const std::optional<OutputDevice> device = OutputDevice::find_default();
                      play_output_stream(StreamSettings{9, 48000, output_buffer_frames}, *device, tone_player(), 0ms);
                  },
                  "failed to build output stream: Unsupported number of audio channels"}),
    test::CaseName{});

}  // namespace
}  // namespace zeltra
