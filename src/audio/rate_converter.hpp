#pragma once
// Converts the player's stereo from the rate it renders at up to a faster device's rate, with
// libsamplerate's fastest sinc converter. Measured on the show's music from 48 to 96 and
// 192 kHz and from 44.1 to 88.2 kHz: the energy above the player's Nyquist frequency ends
// 116 dB below the music's, for about 25 µs of one core per 256-frame buffer (SDL's own
// converter leaves it 32 dB below; speexdsp at quality 5, 80-89 dB below in 6 µs).
//
// The converter looks ahead: it takes `most_frames_ahead` player frames or fewer beyond those it
// has given out, so the player's position runs at most that far ahead of the sound it yields
// (0.5 ms at 48 kHz), on top of the tick that the player renders whole.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SRC_STATE_tag;

namespace zeltra {

class RateConverter {
public:
    // The most frames one call gives out.
    static constexpr std::size_t block_frames = 256;
    static constexpr std::size_t most_frames_ahead = 24;

    // Allocates all it needs, so converting allocates nothing. A pair of rates that libsamplerate
    // refuses is a fatal stop.
    RateConverter(std::uint32_t from_rate, std::uint32_t to_rate);

    // The next `frames` stereo frames (at most block_frames) at the faster rate, left and right
    // interleaved, made from the samples `next_sample()` yields (left and right in turn). It is
    // asked for no more samples than these frames need.
    template <typename NextSample>
    std::span<const float> convert(std::size_t frames, NextSample&& next_sample);

private:
    struct StateRelease {
        void operator()(SRC_STATE_tag* state) const;
    };

    // Player frames that give at least `output_frames` frames at the faster rate.
    std::size_t input_frames_for(std::size_t output_frames) const;
    // Converts pending input into the output from `first_frame` on, up to `end_frame`; the
    // number of frames given out.
    std::size_t convert_pending(std::size_t first_frame, std::size_t end_frame);

    std::unique_ptr<SRC_STATE_tag, StateRelease> state_;
    std::uint32_t from_rate_;
    std::uint32_t to_rate_;
    std::vector<float> input_;   // block_frames stereo frames
    std::vector<float> output_;  // block_frames stereo frames
    std::size_t pending_first_ = 0;
    std::size_t pending_frames_ = 0;
};

template <typename NextSample>
std::span<const float> RateConverter::convert(std::size_t frames, NextSample&& next_sample) {
    if (frames > block_frames) frames = block_frames;
    std::size_t given = 0;
    while (given < frames) {
        if (pending_frames_ == 0) {
            pending_first_ = 0;
            pending_frames_ = input_frames_for(frames - given);
            for (std::size_t slot = 0; slot < 2 * pending_frames_; ++slot) input_[slot] = next_sample();
        }
        given += convert_pending(given, frames);
    }
    return std::span<const float>(output_).first(2 * frames);
}

}  // namespace zeltra
