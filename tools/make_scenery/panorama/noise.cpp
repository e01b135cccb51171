#include "panorama/noise.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <array>
#include <cmath>

namespace zeltra::scenery {

namespace {

// Eight directions, evenly spread, so no axis is preferred.
constexpr std::array<glm::vec2, 8> gradients = {
    glm::vec2{1.0f, 0.0f},         glm::vec2{0.7071068f, 0.7071068f},   glm::vec2{0.0f, 1.0f},
    glm::vec2{-0.7071068f, 0.7071068f}, glm::vec2{-1.0f, 0.0f},    glm::vec2{-0.7071068f, -0.7071068f},
    glm::vec2{0.0f, -1.0f},        glm::vec2{0.7071068f, -0.7071068f}};

std::uint32_t hash_cell(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return hash32(static_cast<std::uint32_t>(x) ^ hash32(static_cast<std::uint32_t>(y) ^ hash32(seed)));
}

float corner_ramp(std::int32_t x, std::int32_t y, std::uint32_t seed, glm::vec2 offset) {
    return glm::dot(gradients[hash_cell(x, y, seed) & 7u], offset);
}

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the cell edges.
float quintic(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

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
    return static_cast<float>(hash_cell(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float gradient_noise(glm::vec2 position, std::uint32_t seed) {
    const glm::vec2 cell = glm::floor(position);
    const glm::vec2 f = position - cell;
    const auto x = static_cast<std::int32_t>(cell.x);
    const auto y = static_cast<std::int32_t>(cell.y);
    const float n00 = corner_ramp(x, y, seed, f);
    const float n10 = corner_ramp(x + 1, y, seed, f - glm::vec2(1.0f, 0.0f));
    const float n01 = corner_ramp(x, y + 1, seed, f - glm::vec2(0.0f, 1.0f));
    const float n11 = corner_ramp(x + 1, y + 1, seed, f - glm::vec2(1.0f, 1.0f));
    const float u = quintic(f.x);
    const float v = quintic(f.y);
    // Corner ramps reach about 0.7 in the cell; scale so the noise spans about [-1, 1].
    return 1.4f * glm::mix(glm::mix(n00, n10, u), glm::mix(n01, n11, u), v);
}

float fractal_noise(glm::vec2 position, std::uint32_t seed, int octaves, float gain, float footprint) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total_amplitude = 0.0f;
    float frequency = 1.0f;
    // Each octave is turned a little so the lattices of the octaves do not line up.
    const glm::vec2 turn_x(0.8f, 0.6f);
    const glm::vec2 turn_y(-0.6f, 0.8f);
    for (int octave = 0; octave < octaves; ++octave) {
        const float resolved = 1.0f - glm::smoothstep(0.25f, 0.5f, frequency * footprint);
        if (resolved > 0.0f) sum += resolved * amplitude * gradient_noise(position, seed + static_cast<std::uint32_t>(octave));
        total_amplitude += amplitude;
        amplitude *= gain;
        frequency *= 2.0f;
        position = glm::vec2(glm::dot(position, turn_x), glm::dot(position, turn_y)) * 2.0f + glm::vec2(17.3f, -9.1f);
    }
    return sum / total_amplitude;
}

}  // namespace zeltra::scenery
