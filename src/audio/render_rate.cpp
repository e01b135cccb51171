#include "audio/render_rate.hpp"

namespace zeltra {

std::uint32_t render_rate_for(std::uint32_t device_rate) {
    if (device_rate <= most_render_rate) return device_rate;
    const std::uint64_t divisor = (std::uint64_t{device_rate} + most_render_rate - 1) / most_render_rate;
    return static_cast<std::uint32_t>((device_rate + divisor / 2) / divisor);
}

}  // namespace zeltra
