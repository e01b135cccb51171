#pragma once
// The frame's render passes for the current scene: zero to three off-screen passes into the
// fixed-size targets, then the final pass onto the surface.
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

void record_scene_passes(const DemoState& demo, WGPUTextureView surface_view, WGPUTextureView depth_view,
                         WGPURenderPipeline final_pipeline, WGPUCommandEncoder encoder);

}  // namespace zeltra
