#pragma once
// The smoke scene: each frame the simulation's compute pass steps the volume, then Render
// Pass 1 ray-marches it with its beams straight into composite_target.
#include "audio/tracker_position.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

// The simulation's parameters, the beams and the "Smoke pass" compute pass, in that order.
void update_smoke_scene(DemoState& demo, WGPUQueue queue, WGPUCommandEncoder encoder, double demo_time,
                        double frame_time, TrackerPosition position);

void record_smoke_pass(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view);

}  // namespace zeltra
