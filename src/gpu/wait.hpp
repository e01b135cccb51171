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

// Starts an operation whose callback reports a status (`start_operation` takes the callback
// info and returns the operation's future), waits for it and returns that status, or
// `not_reported` if the callback never ran.
template <typename CallbackInfo, typename Status, typename StartOperation>
Status wait_for_status(WGPUInstance instance, Status not_reported, StartOperation start_operation) {
    Status status = not_reported;
    const CallbackInfo callback{.nextInChain = nullptr,
                                .mode = WGPUCallbackMode_WaitAnyOnly,
                                .callback = [](Status reported, WGPUStringView, void* userdata1, void*) {
                                    *static_cast<Status*>(userdata1) = reported;
                                },
                                .userdata1 = &status,
                                .userdata2 = nullptr};
    wait_for(instance, start_operation(callback));
    return status;
}

}  // namespace zeltra::gpu
