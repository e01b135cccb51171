#pragma once
// Linear radiance to 8-bit sRGB: an exposure curve that rolls highlights off towards white,
// then the sRGB transfer function.
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace zeltra::scenery {

std::array<std::uint8_t, 3> to_srgb8(glm::vec3 radiance);

}  // namespace zeltra::scenery
