/*
 * Recomputes on the CPU what the smoke compute and render shaders write, for comparison with the
 * GPU. reference_step reads one SmokeFields set through Reader, which reads zero outside the inner
 * voxels and floors z velocity at 5. For every voxel it writes a pressure update, plus a velocity
 * and density chosen by the step number: injection, diffusion, projection, advection, projection
 * with packing, or added shape density. reference_frame chains steps by feeding each output back
 * in as the next input. reference_smoke_pixel marches one ray through a packed volume whose texels
 * hold a cell's eight corner densities, summing a grey term and four beams' light.
 */
#include "demo/smoke/smoke_reference.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/packing.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/packing.hpp>

namespace zeltra::test {
namespace {

// WGSL's step and mix.
float step(float edge, float x) { return x >= edge ? 1.0f : 0.0f; }

template <typename Value>
Value wgsl_mix(Value a, Value b, float t) {
    return a * (1.0f - t) + b * t;
}

// The order is self first, then ±x, ±y and ±z. The index pairs 1/2, 3/4 and 5/6 in reference_step
// rely on this order.
constexpr std::array<glm::ivec3, 7> NEIGHBOURS{
    {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

// Ten rows of nine, read at row 9 - h.z, so the first row is the highest z.
constexpr std::array<int, 90> HEART{
    0, 0, 1, 0, 0, 0, 1, 0, 0,  //
    0, 1, 1, 1, 0, 1, 1, 1, 0,  //
    0, 1, 1, 1, 1, 1, 1, 1, 0,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    0, 1, 1, 1, 1, 1, 1, 1, 0,  //
    0, 1, 1, 1, 1, 1, 1, 1, 0,  //
    0, 0, 1, 1, 1, 1, 1, 0, 0,  //
    0, 0, 0, 1, 1, 1, 0, 0, 0,  //
    0, 0, 0, 0, 1, 0, 0, 0, 0,
};

// Reads of the input set as the compute shader's load, load_poisson and trilinear_sample.
class Reader {
public:
    explicit Reader(const SmokeFields& input) : input_(input) {}

    // The one-voxel border counts as outside: in a 32-wide grid only 1 to 30 are inner.
    [[nodiscard]] bool inner(const glm::ivec3& c) const {
        const VolumeSize& d = input_.size;
        return c.x >= 1 && c.y >= 1 && c.z >= 1 && c.x < d.x - 1 && c.y < d.y - 1 && c.z < d.z - 1;
    }

    [[nodiscard]] glm::vec4 load(const glm::ivec3& c) const {
        const glm::vec4 v = inner(c) ? input_.velocity_density[input_.size.index(c)] : glm::vec4(0.0f);
        // An outside read yields (0, 0, 5, 0), since z velocity never drops below 5.
        return {v.x, v.y, std::max(v.z, 5.0f), v.w};
    }

    [[nodiscard]] float load_poisson(const glm::ivec3& c) const {
        return inner(c) ? input_.pressure[input_.size.index(c)] : 0.0f;
    }

    // Eight loads around the floor of coords are blended along x, then y, then z. For example,
    // coords (2.25, 3, 4) give c0 = (2, 3, 4) with weights 0.75 and 0.25 along x only.
    [[nodiscard]] glm::vec4 trilinear_sample(const glm::vec3& coords) const {
        const glm::vec3 floored = glm::floor(coords);
        const glm::ivec3 c0(floored);
        const glm::ivec3 c1 = c0 + glm::ivec3(1);
        const glm::vec3 f = coords - floored;
        const glm::vec4 s00 = wgsl_mix(load({c0.x, c0.y, c0.z}), load({c1.x, c0.y, c0.z}), f.x);
        const glm::vec4 s01 = wgsl_mix(load({c0.x, c0.y, c1.z}), load({c1.x, c0.y, c1.z}), f.x);
        const glm::vec4 s10 = wgsl_mix(load({c0.x, c1.y, c0.z}), load({c1.x, c1.y, c0.z}), f.x);
        const glm::vec4 s11 = wgsl_mix(load({c0.x, c1.y, c1.z}), load({c1.x, c1.y, c1.z}), f.x);
        return wgsl_mix(wgsl_mix(s00, s10, f.y), wgsl_mix(s01, s11, f.y), f.z);
    }

private:
    const SmokeFields& input_;
};

// Both shaders' rotations, by columns.
glm::mat3 rotation_z(float theta) {
    // The matrix is built from columns, so rotation_z(θ) maps +x to (cos θ, sin θ, 0).
    return {glm::vec3(std::cos(theta), std::sin(theta), 0.0f), glm::vec3(-std::sin(theta), std::cos(theta), 0.0f),
            glm::vec3(0.0f, 0.0f, 1.0f)};
}

glm::mat3 rotation_y(float theta) {
    return {glm::vec3(std::cos(theta), 0.0f, -std::sin(theta)), glm::vec3(0.0f, 1.0f, 0.0f),
            glm::vec3(std::sin(theta), 0.0f, std::cos(theta))};
}

// Three points 30 from (d.x/2, d.y/2, 1), 120° apart starting at angle 2. A voxel nearer than 3 to
// any of them gets a velocity towards the centre, 150 upwards and a time wobble, with density 1.5.
glm::vec4 inject(const glm::ivec3& c, const VolumeSize& d, const glm::vec4& centre_value, float time) {
    constexpr float pi = 3.14159265359f;
    const glm::vec3 centre(static_cast<float>(d.x) / 2.0f, static_cast<float>(d.y) / 2.0f, 1.0f);
    const glm::vec3 position(c);
    float m = 1e30f;
    for (const float angle : {2.0f, 2.0f / 3.0f * pi + 2.0f, 4.0f / 3.0f * pi + 2.0f}) {
        m = std::min(m, glm::distance(position, centre + rotation_z(angle) * glm::vec3(30.0f, 0.0f, 0.0f)));
    }
    // step returns 1 at m = 3 exactly, so that voxel keeps centre_value.
    const float outside = step(3.0f, m);
    const glm::vec3 v =
        (centre - position) * 10.0f + glm::vec3(0.0f, 0.0f, 150.0f) + glm::vec3(10.0f * std::sin(10.0f * time));
    return centre_value * outside + glm::vec4(v, 1.5f) * (1.0f - outside);
}

// Measured from the cube's centre, a voxel qualifies when every |coordinate| is at most 2b and at
// least two exceed 2b - e. With b = 7 and e = 3, (13, 12, 0) qualifies but (13, 0, 0) does not.
bool on_cube_edge(const glm::ivec3& p1, int b, int e) {
    const glm::ivec3 p = glm::abs(p1) - glm::ivec3(b);
    const glm::ivec3 q = glm::ivec3(b) - p;
    const int thin = (q.x < e) + (q.y < e) + (q.z < e);
    return p.x <= b && p.y <= b && p.z <= b && thin >= 2;
}

float shape_density(const glm::ivec3& c, const VolumeSize& d, const SmokeShaderParams& params) {
    const glm::ivec3 centre(d.x / 2, d.y / 2, d.z / 2);
    if (params.x < 0.5f) {
        return on_cube_edge(c - centre + glm::ivec3(0, 0, 10), 7, 3) ? 30.0f * params.delta_time : 0.0f;
    }
    // Offsets -1, 0 and 1 all truncate to 0, so index 0 spans three voxels and every other index
    // spans two.
    const glm::ivec3 h = (c - centre + glm::ivec3(-30, 0, 30)) / 2;  // truncates toward zero, as WGSL
    if (h.x >= 0 && h.x < 9 && h.y == 0 && h.z >= 0 && h.z < 10) {
        return 0.3f * static_cast<float>(HEART[static_cast<std::size_t>((9 - h.z) * 9 + h.x)]);
    }
    return 0.0f;
}

// Four words, each packing the density at a corner and at its +x neighbour as two halves. The
// corners are (y, z) = (0, 0), (0, 1), (1, 0) and (1, 1), read through load, so any corner outside
// the inner region is zero.
glm::uvec4 packed_cell(const Reader& reader, const glm::ivec3& c) {
    const auto pair = [&](glm::ivec3 low, glm::ivec3 high) {
        return glm::packHalf2x16({reader.load(c + low).w, reader.load(c + high).w});
    };
    return {pair({0, 0, 0}, {1, 0, 0}), pair({0, 0, 1}, {1, 0, 1}), pair({0, 1, 0}, {1, 1, 0}),
            pair({0, 1, 1}, {1, 1, 1})};
}

}  // namespace

SmokeFields zero_fields(VolumeSize size) {
    return {size, std::vector<glm::vec4>(size.count(), glm::vec4(0.0f)), std::vector<float>(size.count(), 0.0f)};
}

ReferenceStep reference_step(const SmokeFields& input, const SmokeShaderParams& params) {
    const Reader reader(input);
    const VolumeSize& d = input.size;
    const float dt = params.delta_time;
    ReferenceStep result{zero_fields(d), {}};
    // Only step 5 packs; an empty vector tells the caller the step wrote no packed volume.
    if (params.step == 5) result.packed.resize(d.count());

    for (std::size_t i = 0; i < d.count(); ++i) {
        const glm::ivec3 c = d.voxel(i);
        std::array<glm::vec4, 7> l{};
        std::array<float, 7> p{};
        for (std::size_t n = 0; n < NEIGHBOURS.size(); ++n) {
            l[n] = reader.load(c + NEIGHBOURS[n]);
            p[n] = reader.load_poisson(c + NEIGHBOURS[n]);
        }
        const float divergence = (l[1].x - l[2].x + l[3].y - l[4].y + l[5].z - l[6].z) / 3.0f;
        // One relaxation pass, written at every step number. For example, zero neighbour pressures
        // with x velocities of 1 at +x and -1 at -x give a divergence of 2/3 and a pressure of
        // -1/9.
        result.output.pressure[i] = (p[1] + p[2] + p[3] + p[4] + p[5] + p[6] - divergence) / 6.0f;
        // Uses the input pressures, not the one just computed for this voxel.
        const glm::vec3 projected =
            glm::vec3(l[0]) - glm::vec3((p[1] - p[2]) * 0.5f, (p[3] - p[4]) * 0.5f, (p[5] - p[6]) * 0.5f);

        glm::vec4& out = result.output.velocity_density[i];
        switch (params.step) {
            case 0: out = inject(c, d, l[0], params.time); break;
            case 1:
            case 2: {
                // With dt = 0.1, k = 0.5 and k0 = 0.98. A uniform field v then becomes 1.48 v /
                // 1.5 ≈ 0.987 v.
                const float k = dt * 5.0f;
                const float k0 = 1.0f - dt * 0.2f;
                out = (l[0] * k0 + ((k * (l[1] + l[2] + l[3] + l[4] + l[5] + l[6])) / 6.0f) * 1.0f) / (1.0f + k);
                break;
            }
            case 3: out = glm::vec4(projected, l[0].w); break;
            // Traces back along the voxel's own velocity. Because load keeps z velocity at 5 or
            // more, with dt = 0.1 the sample lies at least 0.5 lower in z.
            case 4: out = reader.trilinear_sample(glm::vec3(c) - glm::vec3(l[0]) * dt * 1.0f); break;
            case 5:
                out = glm::vec4(projected, l[0].w);
                result.packed[i] = packed_cell(reader, c);
                break;
            case 6: out = glm::vec4(glm::vec3(l[0]), l[0].w + shape_density(c, d, params)); break;
            default: out = l[0]; break;
        }
    }
    return result;
}

namespace {

// Unlike load, this reads zero only outside the whole grid. One texel holds all eight corners, so
// no neighbouring texel is fetched.
float sample(const PackedVolume& volume, const glm::vec3& coords) {
    const glm::vec3 floored = glm::floor(coords);
    const glm::ivec3 c0(floored);
    if (!volume.size.contains(c0)) return 0.0f;
    const glm::uvec4 texel = volume.texels[volume.size.index(c0)];
    const glm::vec2 a = glm::unpackHalf2x16(texel.x);
    const glm::vec2 b = glm::unpackHalf2x16(texel.y);
    const glm::vec2 e = glm::unpackHalf2x16(texel.z);
    const glm::vec2 g = glm::unpackHalf2x16(texel.w);
    const glm::vec3 f = coords - floored;
    const float s0 = wgsl_mix(wgsl_mix(a.x, a.y, f.x), wgsl_mix(e.x, e.y, f.x), f.y);
    const float s1 = wgsl_mix(wgsl_mix(b.x, b.y, f.x), wgsl_mix(g.x, g.y, f.x), f.y);
    return wgsl_mix(s0, s1, f.z);
}

// Largest on the beam's local z axis: distance 0 gives 3 / 0.11 ≈ 27.3, and distance 1.1 gives 3.
float beam_light(const glm::vec3& position) {
    return std::abs(1.0f / std::max(0.11f, glm::length(glm::vec2(position)) - 0.1f)) * 3.0f;
}

}  // namespace

SmokePixel reference_smoke_pixel(const PackedVolume& volume, const Zeltras& zeltras, float time, glm::vec2 tex_coords) {
    const glm::vec2 uv = tex_coords * glm::vec2(16.0f / 9.0f, 1.0f);
    const glm::mat3 r_z = rotation_z(time);
    const glm::mat3 r_y = rotation_y(-0.4f);
    // Steps are half a unit long, tilted by -0.4 rad about y and turned about z by the demo time.
    const glm::vec3 dir = r_z * (r_y * (glm::normalize(glm::vec3(1.5f, uv.x, uv.y)) * 0.5f));
    // Starts 50 steps beyond the orbiting eye, to match the loop's first index, so the 250 samples
    // begin 51 steps out.
    glm::vec3 p = r_z * glm::vec3(-70.0f, 0.0f, 13.0f) +
                  glm::vec3(static_cast<float>(volume.size.x / 2), static_cast<float>(volume.size.y / 2), 0.0f) +
                  50.0f * dir;

    const std::array<const glm::mat4*, 4> transforms{&zeltras.zeltra1_transform, &zeltras.zeltra2_transform,
                                                     &zeltras.zeltra3_transform, &zeltras.zeltra4_transform};
    const std::array<glm::vec3, 4> colors{zeltras.zeltra1_color.rgb, zeltras.zeltra2_color.rgb,
                                          zeltras.zeltra3_color.rgb, zeltras.zeltra4_color.rgb};
    std::array<float, 4> beams{};
    float ambient = 0.0f;
    for (int i = 50; i < 300; ++i) {
        p = p + dir;
        // Each unit of density weighs 0.01, so the grey term gains 0.002 per sample.
        const float s0 = sample(volume, p) * 0.5f * 0.02f;
        for (std::size_t k = 0; k < beams.size(); ++k) {
            // Each beam's light is measured in that beam's own frame, through its world-to-beam
            // matrix.
            beams[k] += s0 * beam_light(glm::vec3(*transforms[k] * glm::vec4(p, 1.0f)));
        }
        ambient += 0.2f * s0;
    }
    glm::vec3 color(ambient);
    // A channel adds only where the beam's light exceeds one minus that channel. With (1.0, 0.3,
    // 0.3), red shows for any light, green needs over 0.7, and light 0.5 adds (0.5, 0, 0).
    for (std::size_t k = 0; k < beams.size(); ++k) color += glm::max(glm::vec3(0.0f), colors[k] - (1.0f - beams[k]));
    return {color, beams, ambient};
}

}  // namespace zeltra::test
