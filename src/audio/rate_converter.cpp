/*
 * Wraps a libsamplerate state for two interleaved channels. convert refills the input block from
 * the player, and input_frames_for sizes each refill to the output still wanted. convert_pending
 * hands the pending input to src_process and keeps the unused part for the next call.
 */
#include "audio/rate_converter.hpp"

#include <fmt/format.h>
#include <samplerate.h>

#include <algorithm>

#include "base/fatal.hpp"

namespace zeltra {

void RateConverter::StateRelease::operator()(SRC_STATE_tag* state) const { src_delete(state); }

RateConverter::RateConverter(std::uint32_t from_rate, std::uint32_t to_rate)
    : from_rate_(from_rate), to_rate_(to_rate), input_(2 * block_frames), output_(2 * block_frames) {
    // The ratio is output rate over input rate, so converting from 48000 to 96000 Hz gives 2.0.
    const double ratio = static_cast<double>(to_rate) / from_rate;
    if (from_rate == 0 || !src_is_valid_ratio(ratio)) {
        fatal_stop(fmt::format("the music cannot be converted from {} to {} Hz", from_rate, to_rate));
    }
    int error = 0;
    // Two channels, which matches the player's interleaved stereo.
    state_.reset(src_new(SRC_SINC_FASTEST, 2, &error));
    if (!state_) fatal_stop(fmt::format("the music's rate converter cannot start: {}", src_strerror(error)));
}

std::size_t RateConverter::input_frames_for(std::size_t output_frames) const {
    // This rounds up: 256 output frames from 48000 to 192000 Hz need (256 × 48000 + 191999) /
    // 192000 = 64 player frames. The clamp keeps each refill between 1 and block_frames.
    const std::uint64_t wanted = (std::uint64_t{output_frames} * from_rate_ + to_rate_ - 1) / to_rate_;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(wanted, 1, block_frames));
}

std::size_t RateConverter::convert_pending(std::size_t first_frame, std::size_t end_frame) {
    SRC_DATA data{};
    data.data_in = input_.data() + 2 * pending_first_;
    data.input_frames = static_cast<long>(pending_frames_);
    data.data_out = output_.data() + 2 * first_frame;
    data.output_frames = static_cast<long>(end_frame - first_frame);
    data.src_ratio = static_cast<double>(to_rate_) / from_rate_;
    const int error = src_process(state_.get(), &data);
    if (error != 0) fatal_stop(fmt::format("the music's rate converter failed: {}", src_strerror(error)));
    // Input that libsamplerate did not use stays pending, so the next call resumes from it instead
    // of reading the player again.
    pending_first_ += static_cast<std::size_t>(data.input_frames_used);
    pending_frames_ -= static_cast<std::size_t>(data.input_frames_used);
    // This can be fewer frames than asked for, or none at all, so convert loops until its block is
    // full.
    return static_cast<std::size_t>(data.output_frames_gen);
}

}  // namespace zeltra
