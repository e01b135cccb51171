/*
 * Starts the detached thread that owns the output stream. start_audio_thread reads the default
 * device's configuration and turns it into stream settings. It then hands the device and the
 * player to audio_thread_main, which plays through play_output_stream for music_duration. Every
 * failure along the way is a fatal stop.
 */
#include "audio/audio_thread.hpp"

#include <SDL_error.h>
#include <fmt/format.h>

#include <system_error>
#include <thread>

#include "audio/output_stream.hpp"
#include "base/fatal.hpp"

namespace zeltra {

void start_audio_thread(SharedPlayer player) {
    std::optional<OutputDevice> device = OutputDevice::find_default();
    check(device.has_value(), "no default output device");
    Result<OutputConfig> config = default_output_config(*device);
    if (!config.ok()) fatal_stop(fmt::format("failed to get default output config: {}", config.error()));
    const StreamSettings settings = stream_settings_for(config.value());
    try {
        // The device moves into the thread, so its audio subsystem reference lasts as long as the
        // stream that needs it. std::thread throws std::system_error when no thread can start.
        std::thread(audio_thread_main, settings, std::move(*device), std::move(player)).detach();
    } catch (const std::system_error& error) {
        fatal_stop(fmt::format("failed to spawn thread: {}", error.what()));
    }
}

StreamSettings stream_settings_for(const OutputConfig& config) {
    // The callback divides the buffer by the channel count and SDL stores that count in 8 bits, so
    // 0 and anything above 255 are refused.
    if (config.channels == 0 || config.channels > most_stream_channels) {
        fatal_stop(fmt::format("the default output device reports {} channels; an output stream carries 1 to {}",
                               config.channels, most_stream_channels));
    }
    return StreamSettings{config.channels, config.sample_rate, output_buffer_frames_for(config.sample_rate)};
}

void audio_thread_main(StreamSettings settings, OutputDevice device, SharedPlayer player) {
    play_output_stream(settings, device, std::move(player), music_duration);
}

void play_output_stream(const StreamSettings& settings, const OutputDevice& device, SharedPlayer player,
                        std::chrono::milliseconds duration) {
    Result<OutputStream> stream = OutputStream::build(device, settings, std::move(player));
    if (!stream.ok()) fatal_stop(fmt::format("failed to build output stream: {}", stream.error()));
    if (!stream.value().play()) fatal_stop(fmt::format("failed to play stream: {}", SDL_GetError()));
    // The stream lives until this function returns; its destructor then closes the device, and
    // that ends the sound.
    std::this_thread::sleep_for(duration);
}

}  // namespace zeltra
