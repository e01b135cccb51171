#include "audio/output_stream.hpp"

#include <SDL.h>

#include <optional>
#include <span>

#include "audio/audio_callback.hpp"

namespace zeltra {

// What SDL's thread reaches through the callback's user data; the stream owns it.
struct OutputStream::Callback {
    SharedPlayer player;
    std::uint16_t channels;
    // Only where the stream's rate is not the player's.
    std::optional<RateConverter> converter;

    static void fill(void* userdata, Uint8* stream, int length) {
        auto& callback = *static_cast<Callback*>(userdata);
        const std::span<float> slots(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
        audio_data_callback(callback.player, callback.channels, slots,
                            callback.converter ? &*callback.converter : nullptr);
    }
};

Result<OutputStream> OutputStream::build(const OutputDevice&, const StreamSettings& settings, SharedPlayer player) {
    const std::uint32_t render_rate = player.sample_rate();
    auto callback = std::make_unique<Callback>(Callback{std::move(player), settings.channels, std::nullopt});
    if (render_rate != settings.sample_rate) callback->converter.emplace(render_rate, settings.sample_rate);
    SDL_AudioSpec desired{};
    desired.freq = static_cast<int>(settings.sample_rate);
    desired.format = AUDIO_F32SYS;
    desired.channels = static_cast<Uint8>(settings.channels);
    desired.samples = static_cast<Uint16>(settings.buffer_frames);
    desired.callback = &Callback::fill;
    desired.userdata = callback.get();
    // No changes allowed: SDL converts to whatever the device takes, so the callback always
    // sees float frames of the requested shape.
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (device == 0) return MessageError{SDL_GetError()};
    return OutputStream(device, std::move(callback));
}

OutputStream::OutputStream(SDL_AudioDeviceID device, std::unique_ptr<Callback> callback)
    : device_(device), callback_(std::move(callback)) {}

OutputStream::OutputStream(OutputStream&& other) noexcept
    : device_(other.device_), callback_(std::move(other.callback_)) {
    other.device_ = 0;
}

OutputStream::~OutputStream() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // returns once SDL's thread has ended
}

bool OutputStream::play() {
    SDL_PauseAudioDevice(device_, 0);
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

}  // namespace zeltra
