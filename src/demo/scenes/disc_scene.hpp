#pragma once
// The disc scene (Cd): 300 discs fly towards the camera and spin, a centre disc wobbles in
// front of it. Render Pass 1 draws them into effect_target, Render Pass 2 composites that
// as the left copy over two slides.
#include <span>

#include "demo/geometry/instance_scatter.hpp"
#include "demo/geometry/xoshiro.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

// Moves every disc 10 units per second towards +z, respawning those that reach z 0 at a
// random depth, and turns each by the demo time; the centre disc is placed anew.
void step_discs(std::span<SceneInstance, CD_INSTANCE_COUNT> discs, Xoshiro256PlusPlus& rng, float frame_time,
                float demo_time);

// step_discs on the demo's discs, then their records to "CD instances Buffer".
void update_discs(DemoState& demo, WGPUQueue queue, double frame_time, double demo_time);

void record_disc_passes(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view);

}  // namespace zeltra
