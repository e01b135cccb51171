#pragma once
// The last pass of every frame: the scene's picture (group 0) over the previous scene's
// picture (group 2), composed onto the window's surface by the final pipeline.
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

void record_final_pass(const DemoState& demo, WGPUTextureView surface_view, WGPURenderPipeline final_pipeline,
                       WGPUCommandEncoder encoder, WGPUBindGroup final_source);

}  // namespace zeltra
