/*
 * Picks libxmp's render rate: the device's own rate, or the fixed converted rate.
 */
#include "audio/render_rate.hpp"

namespace zeltra {

std::uint32_t render_rate_for(std::uint32_t device_rate) {
    return device_rate <= most_render_rate ? device_rate : converted_render_rate;
}

}  // namespace zeltra
