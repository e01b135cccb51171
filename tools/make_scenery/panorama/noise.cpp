#include "panorama/noise.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include <array>
#include <cmath>

namespace zeltra::scenery {

namespace {

// Eight directions, evenly spread, so no axis is preferred.
constexpr std::array<glm::vec2, 8> gradients = {
    glm::vec2{1.0f, 0.0f},          glm::vec2{0.7071068f, 0.7071068f},   glm::vec2{0.0f, 1.0f},
    glm::vec2{-0.7071068f, 0.7071068f}, glm::vec2{-1.0f, 0.0f},     glm::vec2{-0.7071068f, -0.7071068f},
    glm::vec2{0.0f, -1.0f},         glm::vec2{0.7071068f, -0.7071068f}};

// Corner ramps reach about 0.7 inside a cell; this spreads the noise over about [-1, 1].
constexpr float noise_scale = 1.4f;
// Mean square slope (both components together) of the scaled noise, measured over many cells.
constexpr float noise_slope_variance = 1.5f;

// A cell's hash in two steps, so the two corners of a row share the first.
std::uint32_t row_hash(std::int32_t y, std::uint32_t seed) { return hash32(static_cast<std::uint32_t>(y) ^ hash32(seed)); }
std::uint32_t cell_hash(std::int32_t x, std::uint32_t row) { return hash32(static_cast<std::uint32_t>(x) ^ row); }

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the cell edges.
float quintic(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float quintic_slope(float t) { return 30.0f * t * t * (t * (t - 2.0f) + 1.0f); }

}  // namespace

std::uint32_t hash32(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}

float hash_unit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(cell_hash(x, row_hash(y, seed)) >> 8) * (1.0f / 16777216.0f);
}

NoiseSample gradient_noise(glm::vec2 position, std::uint32_t seed) {
    const glm::vec2 cell = glm::floor(position);
    const glm::vec2 f = position - cell;
    const auto x = static_cast<std::int32_t>(cell.x);
    const auto y = static_cast<std::int32_t>(cell.y);
    const std::uint32_t row0 = row_hash(y, seed);
    const std::uint32_t row1 = row_hash(y + 1, seed);
    const glm::vec2 g00 = gradients[cell_hash(x, row0) & 7u];
    const glm::vec2 g10 = gradients[cell_hash(x + 1, row0) & 7u];
    const glm::vec2 g01 = gradients[cell_hash(x, row1) & 7u];
    const glm::vec2 g11 = gradients[cell_hash(x + 1, row1) & 7u];
    const float n00 = glm::dot(g00, f);
    const float n10 = glm::dot(g10, f - glm::vec2(1.0f, 0.0f));
    const float n01 = glm::dot(g01, f - glm::vec2(0.0f, 1.0f));
    const float n11 = glm::dot(g11, f - glm::vec2(1.0f, 1.0f));
    const float u = quintic(f.x);
    const float v = quintic(f.y);
    const float twist = n00 - n10 - n01 + n11;
    const float value = n00 + u * (n10 - n00) + v * (n01 - n00) + u * v * twist;
    const glm::vec2 gradient = g00 + u * (g10 - g00) + v * (g01 - g00) + u * v * (g00 - g10 - g01 + g11) +
                               glm::vec2(quintic_slope(f.x) * (n10 - n00 + v * twist),
                                         quintic_slope(f.y) * (n01 - n00 + u * twist));
    return {noise_scale * value, noise_scale * gradient, 0.0f};
}

NoiseSample fractal_noise(glm::vec2 position, std::uint32_t seed, int octaves, float gain, float footprint) {
    // Each octave is turned a little so the lattices of the octaves do not line up;
    // `to_octave` maps the caller's position into the current octave's.
    const glm::mat2 turn_and_double = 2.0f * glm::mat2(0.8f, -0.6f, 0.6f, 0.8f);
    glm::mat2 to_octave(1.0f);
    glm::vec2 octave_position = position;
    NoiseSample sum{0.0f, glm::vec2(0.0f), 0.0f};
    float amplitude = 1.0f;
    float total_amplitude = 0.0f;
    float frequency = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        const float resolved = 1.0f - glm::smoothstep(0.25f, 0.5f, frequency * footprint);
        if (resolved > 0.0f) {
            const NoiseSample n = gradient_noise(octave_position, seed + static_cast<std::uint32_t>(octave));
            sum.value += resolved * amplitude * n.value;
            sum.gradient += resolved * amplitude * (glm::transpose(to_octave) * n.gradient);
        }
        const float slope_scale = amplitude * frequency;
        sum.unresolved_slope_variance += (1.0f - resolved * resolved) * slope_scale * slope_scale * noise_slope_variance;
        total_amplitude += amplitude;
        amplitude *= gain;
        frequency *= 2.0f;
        to_octave = turn_and_double * to_octave;
        octave_position = turn_and_double * octave_position + glm::vec2(17.3f, -9.1f);
    }
    sum.value /= total_amplitude;
    sum.gradient /= total_amplitude;
    sum.unresolved_slope_variance /= total_amplitude * total_amplitude;
    return sum;
}

}  // namespace zeltra::scenery
