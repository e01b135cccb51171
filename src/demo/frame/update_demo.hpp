#pragma once
// Once per frame, before the passes are recorded: the clock, the music position, the
// timeline, the beat, the current scene's animation, the uniforms and the frame-rate record.
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

void update_demo(DemoState& demo, WGPUQueue queue, WGPUCommandEncoder encoder);

}  // namespace zeltra
