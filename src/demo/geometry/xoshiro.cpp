/*
 * Seeds the demo's xoshiro256++ generator from one 64-bit value and draws uniform floats from it.
 * from_seed runs PCG32 steps over the seed to fill the four state words, next advances that state,
 * and uniform first rejects a bad range and then turns the top bits of one next() result into a
 * float in the range.
 */
#include "demo/geometry/xoshiro.hpp"

#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "base/fatal.hpp"

namespace zeltra {

namespace {

// One PCG32 step: a linear congruential advance of the state, then an xorshift of its high bits
// rotated by the state's top five bits.
std::uint32_t pcg32_step(std::uint64_t& pcg_state) {
    pcg_state = pcg_state * 0x5851f42d4c957f2dULL + 0xa17654e46fbe17f3ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((pcg_state >> 18) ^ pcg_state) >> 27);
    return std::rotr(xorshifted, static_cast<int>(pcg_state >> 59));
}

}  // namespace

Xoshiro256PlusPlus Xoshiro256PlusPlus::from_seed(std::uint64_t seed) {
    // The eight 32-bit values fill the state as little-endian words, low half first.
    State state{};
    for (auto& word : state) {
        const std::uint64_t low = pcg32_step(seed);
        const std::uint64_t high = pcg32_step(seed);
        word = low | (high << 32);
    }
    return Xoshiro256PlusPlus(state);
}

std::uint64_t Xoshiro256PlusPlus::next() {
    auto& s = state_;
    const std::uint64_t result = std::rotl(s[0] + s[3], 23) + s[0];
    const std::uint64_t shifted = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= shifted;
    s[3] = std::rotl(s[3], 45);
    return result;
}

float Xoshiro256PlusPlus::uniform(float low, float high) {
    const float scale = high - low;
    if (!(low < high) || !std::isfinite(scale)) {
        fatal_stop(fmt::format("uniform draw from {} to {} needs low below high and a finite range", low, high));
    }
    for (;;) {
        // Keeps the top 23 of the 64 bits. OR-ed into the bit pattern of 1.0f they give a float in
        // [1, 2), so subtracting 1 leaves [0, 1) in steps of 2^-23.
        const auto fraction_bits = static_cast<std::uint32_t>(next() >> 41);
        const float unit = std::bit_cast<float>(fraction_bits | 0x3f800000u) - 1.0f;
        const float drawn = unit * scale + low;
        if (drawn < high) return drawn;
    }
}

}  // namespace zeltra
