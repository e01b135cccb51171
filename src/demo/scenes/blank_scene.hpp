#pragma once
// The blank scene: the final pass shows composite_target, zeroed in every frame of it.
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

// Every texel of composite_target to (0, 0, 0, 0), through the queue.
void clear_composite_target(const DemoState& demo, WGPUQueue queue);

}  // namespace zeltra
