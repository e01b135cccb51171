#pragma once
// Readable descriptions of the adapter and the device limits for log lines.
#include <string>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

// "maxTextureDimension1D: 8192, maxTextureDimension2D: 8192, ..." in the struct's field order.
std::string describe_limits(const WGPULimits& limits);

// "vendor: ..., architecture: ..., device: ..., description: ..., backend: Vulkan, type: CPU".
std::string describe_adapter_info(const WGPUAdapterInfo& info);

// Queries the adapter's information and describes it as describe_adapter_info does.
std::string describe_adapter(WGPUAdapter adapter);

// The device's limits; a failed query is a fatal stop.
WGPULimits device_limits(WGPUDevice device);

}  // namespace zeltra::gpu
