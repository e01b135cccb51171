#pragma once
#include <cstdint>

namespace zeltra {

// A fixed request, not the device's default size: about 5.3 ms at 48,000 Hz.
inline constexpr std::uint32_t output_buffer_frames = 256;
// SDL counts a buffer's frames in 16 bits and asks for a power of two.
inline constexpr std::uint32_t most_output_buffer_frames = 32768;

// `output_buffer_frames` up to 48 kHz; a faster device gets at least as long a buffer, in the
// next power of two of frames. PulseAudio sizes the stream's latency by it: at 192 kHz, 256
// frames left 1.3 ms for the callback and its rate converter, and a busy machine ran the sink dry.
std::uint32_t output_buffer_frames_for(std::uint32_t sample_rate);

struct StreamSettings {
    std::uint16_t channels = 0;
    std::uint32_t sample_rate = 0;
    std::uint32_t buffer_frames = output_buffer_frames;
};

}  // namespace zeltra
