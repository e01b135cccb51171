/*
 * Runs the caller's code inside a validation error scope pushed on the shared test device, then
 * pops the scope and blocks on the instance until the pop's callback has stored the scope's
 * result.
 */
#include "support/error_scope.hpp"

#include "gpu/wait.hpp"
#include "support/gpu_context.hpp"

namespace zeltra::test {

WGPUErrorType validation_error_of(const std::function<void()>& make) {
    const auto& gpu = gpu_context();
    wgpuDevicePushErrorScope(gpu.device.get(), WGPUErrorFilter_Validation);
    make();
    // Stays Unknown if the pop does not succeed; the callback writes through userdata1 before
    // wait_for returns, so `caught` outlives every write to it.
    WGPUErrorType caught = WGPUErrorType_Unknown;
    const WGPUPopErrorScopeCallbackInfo callback{
        .nextInChain = nullptr,
        .mode = WGPUCallbackMode_WaitAnyOnly,
        .callback = [](WGPUPopErrorScopeStatus status, WGPUErrorType type, WGPUStringView, void* userdata1, void*) {
            *static_cast<WGPUErrorType*>(userdata1) =
                status == WGPUPopErrorScopeStatus_Success ? type : WGPUErrorType_Unknown;
        },
        .userdata1 = &caught,
        .userdata2 = nullptr};
    gpu::wait_for(gpu.instance.get(), wgpuDevicePopErrorScope(gpu.device.get(), callback));
    return caught;
}

}  // namespace zeltra::test
