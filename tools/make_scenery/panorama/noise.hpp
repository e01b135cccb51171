#pragma once
// Seeded gradient noise and its fractal sums: pure functions of position and seed, so the
// panorama comes out the same on every run, whatever the thread count.
#include <glm/vec2.hpp>

#include <cstdint>

namespace zeltra::scenery {

// A well-mixed 32-bit hash of a 32-bit value.
std::uint32_t hash32(std::uint32_t value);

// A float in [0, 1) from two integers and a seed.
float hash_unit(std::int32_t x, std::int32_t y, std::uint32_t seed);

struct NoiseSample {
    float value;
    glm::vec2 gradient;              // of the value with respect to the position
    float unresolved_slope_variance; // fractal sums: mean square slope of the octaves left out,
                                     // both components together
};

// Smooth noise with one feature per unit, mean 0, values within about [-1, 1].
NoiseSample gradient_noise(glm::vec2 position, std::uint32_t seed);

// Octaves of gradient noise, each of twice the frequency and `gain` times the amplitude of the
// one before, normalised to about [-1, 1]. Octaves finer than `footprint` (the width one
// sample covers, in noise units) fade to their mean instead of aliasing, and their slopes are
// counted in `unresolved_slope_variance`.
NoiseSample fractal_noise(glm::vec2 position, std::uint32_t seed, int octaves, float gain, float footprint);

}  // namespace zeltra::scenery
