/*
 * Scales the fixed buffer request to the device rate by doubling, capped at SDL's limit.
 */
#include "audio/stream_settings.hpp"

namespace zeltra {

namespace {

constexpr std::uint64_t reference_rate = 48000;

}  // namespace

std::uint32_t output_buffer_frames_for(std::uint32_t sample_rate) {
    // Rounds up: at 192000 Hz this is 256*4 = 1024 frames, reached by doubling 256 to 512 to 1024;
    // at 96000 Hz it is 512.
    const std::uint64_t same_duration = (output_buffer_frames * std::uint64_t{sample_rate} + reference_rate - 1) / reference_rate;
    std::uint32_t frames = output_buffer_frames;
    while (frames < same_duration && frames < most_output_buffer_frames) frames *= 2;
    return frames;
}

}  // namespace zeltra
