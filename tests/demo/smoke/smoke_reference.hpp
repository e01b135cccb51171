#pragma once
// The smoke shaders' arithmetic on the CPU, written from their formulas, for comparison with
// what the GPU computes: one simulation step over a whole volume, and the colour of one pixel
// of the ray march.
#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "demo/smoke/smoke_beams.hpp"
#include "demo/smoke/smoke_params.hpp"

namespace zeltra::test {

struct VolumeSize {
    int x;
    int y;
    int z;

    [[nodiscard]] std::size_t count() const { return static_cast<std::size_t>(x) * y * z; }
    [[nodiscard]] bool contains(const glm::ivec3& c) const {
        return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < x && c.y < y && c.z < z;
    }
    // Rows along x, then y, then z slices: the order of read_texture.
    [[nodiscard]] std::size_t index(const glm::ivec3& c) const {
        return (static_cast<std::size_t>(c.z) * y + c.y) * x + c.x;
    }
    [[nodiscard]] glm::ivec3 voxel(std::size_t i) const {
        const auto xi = static_cast<int>(i % x);
        const auto yi = static_cast<int>(i / x % y);
        return {xi, yi, static_cast<int>(i / (static_cast<std::size_t>(x) * y))};
    }
};

// One set of the simulation's volumes.
struct SmokeFields {
    VolumeSize size;
    std::vector<glm::vec4> velocity_density;  // "smoke texture": velocity xyz, density w
    std::vector<float> pressure;              // "poisson texture"
};

SmokeFields zero_fields(VolumeSize size);

struct ReferenceStep {
    SmokeFields output;
    std::vector<glm::uvec4> packed;  // written by step 5 only, else empty
};

// What one dispatch of `params.step` writes when it reads `input`.
ReferenceStep reference_step(const SmokeFields& input, const SmokeShaderParams& params);

// The packed volume as the ray march reads it.
struct PackedVolume {
    VolumeSize size;
    std::vector<glm::uvec4> texels;
};

struct SmokePixel {
    glm::vec3 color;                  // linear, before the target's clamping
    std::array<float, 4> beam_light;  // the beams' accumulators
    float ambient;
};

// The ray-march pixel at `tex_coords` (-1 to 1, y up), at demo time `time`.
SmokePixel reference_smoke_pixel(const PackedVolume& volume, const Zeltras& zeltras, float time, glm::vec2 tex_coords);

}  // namespace zeltra::test
