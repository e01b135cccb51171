#pragma once
// Blocking on WebGPU futures without spinning on wgpuInstanceProcessEvents.
#include "gpu/webgpu.h"

namespace zeltra::gpu {

// Returns once `future` has completed and its callback has run. The request must use
// WGPUCallbackMode_WaitAnyOnly (or AllowSpontaneous) and the instance must come from
// create_instance, which enables timed waits. A failed wait is a fatal stop.
void wait_for(WGPUInstance instance, WGPUFuture future);

// Returns once the GPU has done everything submitted to `queue` so far; a failure is a fatal stop.
void wait_for_submitted_work(WGPUInstance instance, WGPUQueue queue);

}  // namespace zeltra::gpu
