#pragma once

namespace zeltra {

// pi / 180 as the float the scenes' formulas use everywhere.
inline constexpr float RADIANS_PER_DEGREE = 0.017453292f;

}  // namespace zeltra
