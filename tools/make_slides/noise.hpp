#pragma once
// Position-keyed randomness: the same (seed, index) always gives the same value, so the
// generator's output does not depend on the order in which pixels are visited.
#include <cmath>
#include <cstdint>

namespace zeltra::slides {

// SplitMix64's finaliser, a good 64-bit mix.
constexpr std::uint64_t mix_bits(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

// Uniform in [0, 1), from the top 24 bits.
constexpr float hash_unit(std::uint64_t seed, std::uint64_t index) {
    return static_cast<float>(mix_bits(seed ^ mix_bits(index)) >> 40) / 16777216.0f;
}

// Smooth value noise in [0, 1) with a lattice spacing of one unit.
inline float value_noise(std::uint64_t seed, float x, float y) {
    const float cell_x = std::floor(x);
    const float cell_y = std::floor(y);
    const float fx = x - cell_x;
    const float fy = y - cell_y;
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    auto corner = [&](float dx, float dy) {
        const auto ix = static_cast<std::uint64_t>(static_cast<std::int64_t>(cell_x + dx));
        const auto iy = static_cast<std::uint64_t>(static_cast<std::int64_t>(cell_y + dy));
        return hash_unit(seed, ix * 0x9e3779b1ull ^ iy);
    };
    const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

// Five octaves of value noise, each half as strong and twice as fine; about 0..1.
inline float fractal_noise(std::uint64_t seed, float x, float y) {
    float sum = 0.0f;
    float weight = 0.5f;
    for (int octave = 0; octave < 5; ++octave) {
        sum += weight * value_noise(seed + static_cast<std::uint64_t>(octave), x, y);
        x = x * 2.0f + 17.0f;
        y = y * 2.0f + 31.0f;
        weight *= 0.5f;
    }
    return sum / 0.96875f;
}

}  // namespace zeltra::slides
