#pragma once
// The seeded placement of every quad, disc and bolt, the same on every run. The generator it
// leaves behind goes on serving the respawns of the running show.
#include <array>
#include <cstddef>
#include <cstdint>

#include "demo/geometry/scene_instance.hpp"
#include "demo/geometry/xoshiro.hpp"

namespace zeltra {

inline constexpr std::uint64_t SCATTER_SEED = 0x4375746552616363;

inline constexpr std::size_t QUAD_INSTANCE_COUNT = 3;
inline constexpr std::size_t CD_INSTANCE_COUNT = 301;
inline constexpr std::size_t STARWARS_INSTANCE_COUNT = 200;
// The last disc sits in front of the camera, placed anew in every disc frame.
inline constexpr std::size_t CENTRE_DISC_INDEX = CD_INSTANCE_COUNT - 1;

// The whole screen, then 0.55-size copies left and right of centre.
inline constexpr std::array<SceneInstance, QUAD_INSTANCE_COUNT> QUAD_INSTANCES{{
    {quaternion_xyzw(0, 0, 0, 1), {0, 0}, {0, 0, 0}, {1, 1, 1}},
    {quaternion_xyzw(0, 0, 0, 1), {0, 0}, {-0.37f, 0, 0}, {0.55f, 0.55f, 1}},
    {quaternion_xyzw(0, 0, 0, 1), {0, 0}, {0.37f, 0, 0}, {0.55f, 0.55f, 1}},
}};

struct InstanceScatter {
    Xoshiro256PlusPlus rng;
    std::array<SceneInstance, QUAD_INSTANCE_COUNT> instances;
    std::array<SceneInstance, CD_INSTANCE_COUNT> cd_instances;
    std::array<SceneInstance, STARWARS_INSTANCE_COUNT> starwars_instances;
};

// Seeds the generator from SCATTER_SEED, then draws the discs and after them the bolts.
InstanceScatter scatter_instances();

}  // namespace zeltra
