/*
 * Keeps SDL's audio subsystem initialised while a device handle lives, and reads the default
 * device's channel count and rate.
 */
#include "audio/output_device.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

namespace zeltra {

std::optional<OutputDevice> OutputDevice::find_default() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::nullopt;
    // The device is built only after the subsystem is up, so the early return below releases that
    // reference through the destructor.
    OutputDevice device;
    // -1 means the driver cannot list its devices, though it may still have a default one.
    if (SDL_GetNumAudioDevices(0) == 0) return std::nullopt;
    return device;
}

// The moved-from handle gives up its reference, so only one destructor quits the subsystem.
OutputDevice::OutputDevice(OutputDevice&& other) noexcept : holds_subsystem_(other.holds_subsystem_) {
    other.holds_subsystem_ = false;
}

OutputDevice::~OutputDevice() {
    if (holds_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<OutputConfig> default_output_config(const OutputDevice&) {
    char* name = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&name, &spec, 0) != 0) {
        const std::string_view reason = SDL_GetError();
        // An empty SDL error is replaced with wording of its own, so the message always gives a
        // reason.
        return MessageError{fmt::format("the default output device's configuration is unavailable under the {} "
                                        "audio driver: {}",
                                        SDL_GetCurrentAudioDriver(), reason.empty() ? "it does not tell" : reason)};
    }
    // SDL allocates the device name; this code does not use it and only frees it.
    SDL_free(name);
    return OutputConfig{spec.channels, static_cast<std::uint32_t>(spec.freq)};
}

}  // namespace zeltra
