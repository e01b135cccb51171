#pragma once
// The four coloured beams of the smoke scene: the uniform `Zeltras` that the ray march reads,
// and how each frame places the beams in it.
#include <cstddef>
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace zeltra {

// A vec3<f32> as a WGSL uniform lays it out: 16 bytes, the last four unread.
struct ColorSlot {
    glm::vec3 rgb{0.0f};
    float unused = 0.0f;
};

static_assert(sizeof(ColorSlot) == 16);

// Byte for byte the smoke render shader's `Zeltras`: per beam a world-to-beam matrix (the beam
// runs along the z axis of its own frame) and a colour.
struct Zeltras {
    glm::mat4 zeltra1_transform{1.0f};
    glm::mat4 zeltra2_transform{1.0f};
    glm::mat4 zeltra3_transform{1.0f};
    glm::mat4 zeltra4_transform{1.0f};
    ColorSlot zeltra1_color;
    ColorSlot zeltra2_color;
    ColorSlot zeltra3_color;
    ColorSlot zeltra4_color;
};

static_assert(sizeof(Zeltras) == 320);
static_assert(offsetof(Zeltras, zeltra1_transform) == 0);
static_assert(offsetof(Zeltras, zeltra2_transform) == 64);
static_assert(offsetof(Zeltras, zeltra3_transform) == 128);
static_assert(offsetof(Zeltras, zeltra4_transform) == 192);
static_assert(offsetof(Zeltras, zeltra1_color) == 256);
static_assert(offsetof(Zeltras, zeltra2_color) == 272);
static_assert(offsetof(Zeltras, zeltra3_color) == 288);
static_assert(offsetof(Zeltras, zeltra4_color) == 304);

// Identity transforms, zero colours: beams not yet due add nothing of their own colour.
inline constexpr Zeltras INITIAL_ZELTRAS{};

// Places beam 1 and, as far as `scene_param` reaches (2, 3, 4), the beams after it, at demo
// time `t` in seconds; the others keep what they hold. Each beam rises from a bottom corner
// of the volume, leaning 40-60 degrees towards its middle and swaying with sin(7t) and cos(7t).
void place_beams(Zeltras& zeltras, std::uint32_t scene_param, float t);

}  // namespace zeltra
