#pragma once
// Every scene renders off screen at this fixed size; only the surface follows the window.
#include <cstdint>

namespace zeltra {

inline constexpr std::uint32_t RENDER_WIDTH = 1920;
inline constexpr std::uint32_t RENDER_HEIGHT = 1080;

}  // namespace zeltra
