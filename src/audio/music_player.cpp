/*
 * Builds the player for the embedded song at a rate derived from the default device's rate, and
 * moves it to the start of the song.
 */
#include "audio/music_player.hpp"

#include "audio/output_device.hpp"
#include "audio/render_rate.hpp"
#include "audio/xm_module.hpp"
#include "base/fatal.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra {

SharedPlayer create_music_player() {
    const std::optional<OutputDevice> device = OutputDevice::find_default();
    check(device.has_value(), "no output device available");
    // This device handle is used only to read the rate. Its subsystem reference ends when the
    // function returns, and the audio thread looks up the device again.
    const std::uint32_t device_rate = default_output_config(*device).value_or_stop().sample_rate;
    const EmbeddedEntry* file = find_file("music.xm");
    check(file != nullptr, "\"music.xm\" is not an embedded file");
    XmModule module = parse_xm(file->contents).value_or_stop();
    // When the render rate differs from the device's rate, the output stream adds a rate
    // converter.
    SharedPlayer player(XmPlayer(std::move(module), static_cast<float>(render_rate_for(device_rate))));
    player.lock()->go_to_start();
    return player;
}

}  // namespace zeltra
