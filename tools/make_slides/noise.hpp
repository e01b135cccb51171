#pragma once
// Position-keyed randomness: the same (seed, index) always gives the same value, so the
// generator's output does not depend on the order in which pixels are visited.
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

}  // namespace zeltra::slides
