#pragma once
// The ocean scene: Render Pass 1 draws the drifting view into the panorama into
// effect_target, Render Pass 2 composites it as the left copy over two slides. Nothing of it
// moves on the CPU; the shader follows the demo time.
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

void record_ocean_passes(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view);

}  // namespace zeltra
