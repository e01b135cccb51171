#include "demo/geometry/instance_scatter.hpp"

#include <cmath>

#include "demo/geometry/angles.hpp"

namespace zeltra {

namespace {

constexpr float DEGREES_PER_DISC = 3.0f;
constexpr float BOLT_LANE_OFFSET = 40.0f;

// Disc i turns 3 i degrees about +Z; its place comes from three draws, x, y, z in that order.
SceneInstance scatter_disc(Xoshiro256PlusPlus& rng, std::size_t index) {
    const float x = rng.uniform(-30.0f, 30.0f);
    const float y = rng.uniform(-16.0f, 16.0f);
    const float z = rng.uniform(-25.0f, 0.0f);
    const float half_angle = ((static_cast<float>(index) * DEGREES_PER_DISC) * RADIANS_PER_DEGREE) * 0.5f;
    const float s = std::sin(half_angle);
    const float c = std::cos(half_angle);
    return {quaternion_xyzw(0.0f * s, 0.0f * s, s, c), {0.0f, 0.0f}, {x, y, z}, {1.0f, 1.0f, 1.0f}};
}

// Odd bolts start right of the view and even ones left; the all-zero rotation keeps them unturned.
SceneInstance scatter_bolt(Xoshiro256PlusPlus& rng, std::size_t index) {
    const float side = index % 2 == 1 ? 1.0f : -1.0f;
    const float a = rng.uniform(-20.0f, 20.0f);
    const float b = rng.uniform(-10.0f, 10.0f);
    const float c = rng.uniform(-10.0f, 0.0f);
    return {quaternion_xyzw(0.0f, 0.0f, 0.0f, 0.0f), {0.0f, 0.0f}, {side * BOLT_LANE_OFFSET + a, b, c}, {1.0f, 1.0f, 1.0f}};
}

}  // namespace

InstanceScatter scatter_instances() {
    InstanceScatter scatter{.rng = Xoshiro256PlusPlus::from_seed(SCATTER_SEED),
                            .instances = QUAD_INSTANCES,
                            .cd_instances = {},
                            .starwars_instances = {}};
    for (std::size_t i = 0; i < CD_INSTANCE_COUNT; ++i) scatter.cd_instances[i] = scatter_disc(scatter.rng, i);
    for (std::size_t i = 0; i < STARWARS_INSTANCE_COUNT; ++i) {
        scatter.starwars_instances[i] = scatter_bolt(scatter.rng, i);
    }
    return scatter;
}

}  // namespace zeltra
