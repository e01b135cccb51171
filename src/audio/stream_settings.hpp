#pragma once
#include <cstdint>

namespace zeltra {

// A fixed request, not the device's default size: about 5.3 ms at 48,000 Hz.
inline constexpr std::uint32_t output_buffer_frames = 256;

struct StreamSettings {
    std::uint16_t channels = 0;
    std::uint32_t sample_rate = 0;
    std::uint32_t buffer_frames = output_buffer_frames;
};

}  // namespace zeltra
