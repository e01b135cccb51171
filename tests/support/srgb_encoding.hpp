#pragma once
// The sRGB transfer function, for tests that compute on the CPU what an sRGB target shows.
#include <algorithm>
#include <cmath>

namespace zeltra::test {

inline double srgb_to_linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Clamped to 0..1, encoded and rounded to 8 bits.
inline int linear_to_srgb8(double linear) {
    const double clamped = std::clamp(linear, 0.0, 1.0);
    const double encoded = clamped <= 0.0031308 ? clamped * 12.92 : 1.055 * std::pow(clamped, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255.0));
}

}  // namespace zeltra::test
