#pragma once
// Per-frame uploads of instance records: the whole buffer, from offset 0.
#include <span>

#include "demo/geometry/scene_instance.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

void write_instance_records(WGPUQueue queue, WGPUBuffer buffer, std::span<const SceneInstance> instances);

}  // namespace zeltra
