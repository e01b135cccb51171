#pragma once
// Fills one output buffer from the shared player, holding its lock for the whole buffer.
//
// The player yields stereo; a 2-channel stream gets each frame as (left, right), a mono stream
// the mean of the two, and a wider stream left and right in its first two slots and silence in
// the others. A player with nothing to render gives silence, and so does every buffer once a
// fatal stop has begun (base/fatal.hpp).
#include <cstdint>
#include <span>

#include "audio/rate_converter.hpp"
#include "audio/shared_player.hpp"

namespace zeltra {

// `slots` holds frames x `channels` floats, interleaved by channel. A `converter` is given where
// the stream's rate is not the player's: the player's samples reach the stream through it.
void audio_data_callback(const SharedPlayer& player, std::uint16_t channels, std::span<float> slots,
                         RateConverter* converter = nullptr);

}  // namespace zeltra
