#pragma once
// A 32-bit float output stream on the default device, fed by `audio_data_callback` on SDL's own
// audio thread. Dropping it stops the sound: SDL waits for its thread, then the callback and
// its player handle are released.
#include <SDL_audio.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "audio/output_device.hpp"
#include "audio/shared_player.hpp"
#include "audio/stream_settings.hpp"
#include "resources/result.hpp"

namespace zeltra {

// SDL counts a stream's channels in 8 bits.
inline constexpr std::uint16_t most_stream_channels = std::numeric_limits<decltype(SDL_AudioSpec::channels)>::max();

class OutputStream {
public:
    // The device must outlive the stream. The error is SDL's.
    static Result<OutputStream> build(const OutputDevice& device, const StreamSettings& settings,
                                      SharedPlayer player);

    OutputStream(OutputStream&& other) noexcept;
    OutputStream& operator=(OutputStream&&) = delete;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    ~OutputStream();

    // Starts the callbacks; false if SDL does not report the device as playing.
    bool play();

private:
    struct Callback;
    OutputStream(SDL_AudioDeviceID device, std::unique_ptr<Callback> callback);

    SDL_AudioDeviceID device_;
    std::unique_ptr<Callback> callback_;
};

}  // namespace zeltra
