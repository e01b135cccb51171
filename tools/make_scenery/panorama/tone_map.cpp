/*
 * Maps linear radiance to 8-bit sRGB per channel, first with an exponential exposure curve and
 * then with the sRGB transfer function.
 */
#include "panorama/tone_map.hpp"

#include <algorithm>
#include <cmath>

namespace zeltra::scenery {

namespace {

float encode_srgb(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

std::uint8_t channel(float radiance) {
    // 1 - e^-x maps radiance 1 to 0.632 and approaches 1 for the sun's thousands. Negative input
    // is held at 0.
    const float exposed = 1.0f - std::exp(-std::max(radiance, 0.0f));
    // encode_srgb clamps to [0, 1], so the rounded value always fits in 0 to 255.
    return static_cast<std::uint8_t>(std::lround(encode_srgb(exposed) * 255.0f));
}

}  // namespace

std::array<std::uint8_t, 3> to_srgb8(glm::vec3 radiance) {
    return {channel(radiance.r), channel(radiance.g), channel(radiance.b)};
}

}  // namespace zeltra::scenery
