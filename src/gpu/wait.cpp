/*
 * Blocks the calling thread until one WebGPU future completes, using a single wgpuInstanceWaitAny
 * call with no time limit. wait_for_submitted_work builds on it through wait_for_status.
 */
#include "gpu/wait.hpp"

#include <cstdint>
#include <limits>

#include "base/fatal.hpp"

namespace zeltra::gpu {

void wait_for(WGPUInstance instance, WGPUFuture future) {
    WGPUFutureWaitInfo wait_info{.future = future, .completed = 0};
    const WGPUWaitStatus status =
        wgpuInstanceWaitAny(instance, 1, &wait_info, std::numeric_limits<std::uint64_t>::max());
    check(status == WGPUWaitStatus_Success && wait_info.completed != 0, "waiting for a WebGPU future failed");
}

void wait_for_submitted_work(WGPUInstance instance, WGPUQueue queue) {
    const WGPUQueueWorkDoneStatus status = wait_for_status<WGPUQueueWorkDoneCallbackInfo>(
        instance, WGPUQueueWorkDoneStatus_Error,
        [&](const WGPUQueueWorkDoneCallbackInfo& callback) { return wgpuQueueOnSubmittedWorkDone(queue, callback); });
    check(status == WGPUQueueWorkDoneStatus_Success, "the work submitted to the GPU did not complete");
}

}  // namespace zeltra::gpu
