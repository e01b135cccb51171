#pragma once
// The thread that keeps the music playing: it opens the output stream, keeps it for 300
// seconds and then drops it, which stops the sound. Nobody waits for it.
#include <chrono>

#include "audio/output_device.hpp"
#include "audio/shared_player.hpp"
#include "audio/stream_settings.hpp"

namespace zeltra {

inline constexpr std::chrono::seconds music_duration{300};

// Reads the default device's configuration and starts the detached audio thread with `player`.
void start_audio_thread(SharedPlayer player);

// The stream for the device's configuration, with the buffer for its rate. A channel count the stream cannot carry (none, or
// more than SDL's 8-bit count) is a fatal stop: the callback steps through the buffer a frame of
// that many slots at a time.
StreamSettings stream_settings_for(const OutputConfig& config);

void audio_thread_main(StreamSettings settings, OutputDevice device, SharedPlayer player);

// Builds and starts the stream, keeps it for `duration`, then drops it.
void play_output_stream(const StreamSettings& settings, const OutputDevice& device, SharedPlayer player,
                        std::chrono::milliseconds duration);

}  // namespace zeltra
