/*
 * Drives libxmp tick by tick and hands out its interleaved 16-bit mix as scaled floats. The
 * constructor starts the player at a checked rate, lowers libxmp's volume for the channel count
 * and derives the scale that undoes that lowering. next_sample drains the current tick's buffer
 * and calls render_tick for the next tick, which also updates the position through row_read_next.
 */
#include "audio/xm_player.hpp"

#include <fmt/format.h>
#include <xmp.h>

#include <algorithm>
#include <cmath>

#include "audio/render_rate.hpp"
#include "base/fatal.hpp"

namespace zeltra {

static_assert(most_render_rate == XMP_MAX_SRATE);

namespace {

// At amplification 0 and volume 100, libxmp renders one channel at full scale, panned to one
// side, with a peak of 8192 (a quarter of 16-bit full scale): four such channels fit.
constexpr int lowest_amplification = 0;
constexpr float one_channel_peak_at_full_volume = 8192.0f;
constexpr int full_volume = 100;
constexpr int channels_at_full_volume = 4;

int headroom_volume(int channel_count) {
    // For example, 8 channels give 100*4/8 = 50, and 1 to 4 channels keep 100; a count of zero is
    // treated as one.
    return std::min(full_volume, full_volume * channels_at_full_volume / std::max(channel_count, 1));
}

}  // namespace

XmPlayer::XmPlayer(XmModule module, float sample_rate) : module_(std::move(module)) {
    const long rate = std::lround(sample_rate);
    check(rate >= XMP_MIN_SRATE && rate <= XMP_MAX_SRATE,
          fmt::format("the music player cannot render at {} Hz: libxmp takes {} to {} Hz", sample_rate,
                      XMP_MIN_SRATE, XMP_MAX_SRATE));
    char* context = module_.context_.get();
    check(xmp_start_player(context, static_cast<int>(rate), 0) == 0, "the music player did not start");
    sample_rate_ = static_cast<std::uint32_t>(rate);
    const int volume = headroom_volume(module_.channel_count());
    xmp_set_player(context, XMP_PLAYER_AMP, lowest_amplification);
    xmp_set_player(context, XMP_PLAYER_VOLUME, volume);
    // At volume 50 the scale is 0.25/(8192*50/100) = 1/16384, so a one-channel peak of 4096 maps
    // to 0.25.
    sample_scale_ = amplification / (one_channel_peak_at_full_volume * static_cast<float>(volume) / full_volume);
}

void XmPlayer::go_to_start() { xmp_restart_module(module_.context_.get()); }

std::optional<float> XmPlayer::next_sample() {
    if (next_in_tick_ == tick_.size() && !render_tick()) return std::nullopt;
    return static_cast<float>(tick_[next_in_tick_++]) * sample_scale_;
}

bool XmPlayer::render_tick() {
    char* context = module_.context_.get();
    if (xmp_play_frame(context) != 0) return false;
    xmp_frame_info frame{};
    xmp_get_frame_info(context, &frame);
    // buffer_size counts bytes; dividing by two, the size of a 16-bit sample, gives the sample
    // count.
    tick_ = {static_cast<const std::int16_t*>(frame.buffer), static_cast<std::size_t>(frame.buffer_size) / 2};
    next_in_tick_ = 0;
    position_ = row_read_next(module_.layout(), static_cast<std::uint16_t>(frame.pos),
                              static_cast<std::uint8_t>(frame.row));
    return !tick_.empty();
}

}  // namespace zeltra
