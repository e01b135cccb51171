#pragma once
// Readable names of texture formats for log lines.
#include <string>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

// "Bgra8UnormSrgb" and the like for the formats this program meets, "format 0x2B" for others.
std::string format_name(WGPUTextureFormat format);

}  // namespace zeltra::gpu
