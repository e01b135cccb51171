#pragma once
// The music player: libxmp renders the module tick by tick, and the samples come out one at a
// time as floats, left and right in turn.
//
// Float scale: one channel playing a full-scale sample at full volume, panned to one side,
// gives `amplification` (0.25) on that side, so the channel mix is multiplied by 0.25 as if
// each channel spanned -1 to 1. libxmp mixes to 16 bits and clips there, so its volume is
// lowered by the channel count until every channel at full scale on one side still fits in
// 16 bits; the float conversion undoes that lowering (exactly for 1 to 4 and 8 channels,
// within libxmp's whole-percent volume steps, under 1 %, for other counts).
#include <cstdint>
#include <optional>
#include <span>

#include "audio/tracker_position.hpp"
#include "audio/xm_module.hpp"

namespace zeltra {

class XmPlayer {
public:
    static constexpr float amplification = 0.25f;

    // Starts the module at `sample_rate` Hz from its first row, with the module's own speed,
    // BPM and global volume; the song never ends (no loop limit).
    XmPlayer(XmModule module, float sample_rate);

    // Back to order-list position 0, row 0, with the module's speed, BPM, global volume and
    // fresh channels, from the next rendered tick on; the position reads as before until then.
    void go_to_start();

    // The next sample, left and right in turn: the call for a left sample renders the frame,
    // and its right sample waits for the next call. Empty only if the player cannot render.
    std::optional<float> next_sample();

    TrackerPosition position() const { return position_; }
    std::uint32_t sample_rate() const { return sample_rate_; }

private:
    bool render_tick();

    XmModule module_;
    float sample_scale_;
    std::uint32_t sample_rate_;
    std::span<const std::int16_t> tick_;  // libxmp's buffer of the last rendered tick
    std::size_t next_in_tick_ = 0;
    TrackerPosition position_{};
};

}  // namespace zeltra
