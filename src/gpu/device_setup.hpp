#pragma once
// Instance, adapter and device creation. The requests block until they complete; their
// failures come back as a message for the caller to act on.
#include <string>

#include "gpu/handle.hpp"
#include "gpu/webgpu.h"

namespace zeltra::gpu {

// The object, or an empty handle and the implementation's reason.
template <typename Object>
struct Requested {
    Object object;
    std::string failure;
};

// Timed waits enabled, so that wait_for can block on futures.
Instance create_instance();

constexpr WGPURequestAdapterOptions default_adapter_options() {
    return {.nextInChain = nullptr,
            .featureLevel = WGPUFeatureLevel_Undefined,
            .powerPreference = WGPUPowerPreference_Undefined,
            .forceFallbackAdapter = 0,
            .backendType = WGPUBackendType_Undefined,
            .compatibleSurface = nullptr};
}

Requested<Adapter> request_adapter(WGPUInstance instance, const WGPURequestAdapterOptions& options);

// No label, no features, the default limits. Every uncaptured error (a validation error, say)
// is a fatal stop carrying the implementation's message: left alone, Dawn would only log it.
// A device lost other than by its release is logged.
Requested<Device> request_device(WGPUInstance instance, WGPUAdapter adapter);

}  // namespace zeltra::gpu
