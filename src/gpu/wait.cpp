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

}  // namespace zeltra::gpu
