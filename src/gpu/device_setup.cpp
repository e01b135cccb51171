/*
 * Creates the WebGPU instance and requests an adapter and a device, turning each asynchronous
 * request into a blocking call. wait_for_request passes a callback whose userdata points at a
 * local Requested result, starts the request, and blocks in wait_for on the returned future. The
 * device comes with callbacks that stop the program on any uncaptured error and log losses other
 * than normal teardown.
 */
#include "gpu/device_setup.hpp"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "base/fatal.hpp"
#include "base/log.hpp"
#include "gpu/string_view.hpp"
#include "gpu/wait.hpp"

namespace zeltra::gpu {
namespace {

// NoError, Unknown and any value not listed read as "unknown".
std::string_view error_type_name(WGPUErrorType type) {
    switch (type) {
        case WGPUErrorType_Validation: return "validation";
        case WGPUErrorType_OutOfMemory: return "out-of-memory";
        case WGPUErrorType_Internal: return "internal";
        default: return "unknown";
    }
}

void stop_on_uncaptured_error(WGPUDevice const* /*device*/, WGPUErrorType type, WGPUStringView message,
                              void* /*userdata1*/, void* /*userdata2*/) {
    fatal_stop(fmt::format("WebGPU {} error: {}", error_type_name(type), to_string_view(message)));
}

void log_device_loss(WGPUDevice const* /*device*/, WGPUDeviceLostReason reason, WGPUStringView message,
                     void* /*userdata1*/, void* /*userdata2*/) {
    // Releasing the device, or the instance before it, ends it this way at every normal exit.
    if (reason == WGPUDeviceLostReason_Destroyed || reason == WGPUDeviceLostReason_CallbackCancelled) return;
    log::error(log::app_target, "GPU device lost: {}", to_string_view(message));
}

// Starts a request with a callback that stores its outcome, then waits for it.
template <typename Object, typename CallbackInfo, auto success, typename StartRequest>
Requested<Object> wait_for_request(WGPUInstance instance, StartRequest start_request) {
    using Status = decltype(success);
    // The callback writes into this local through userdata1. WaitAnyOnly mode runs it only inside
    // the wait, so it fills the result before this function returns it.
    Requested<Object> result;
    const CallbackInfo callback{
        .nextInChain = nullptr,
        .mode = WGPUCallbackMode_WaitAnyOnly,
        .callback = [](Status status, typename Object::Raw raw, WGPUStringView message, void* userdata1,
                       void* /*userdata2*/) {
            auto& outcome = *static_cast<Requested<Object>*>(userdata1);
            // Wrapping the raw handle first means a non-null object that arrives with a failing
            // status is released when `object` goes out of scope.
            Object object(raw);
            // Success needs both the success status and a non-null handle; otherwise the message
            // becomes the failure and the result's object stays empty.
            if (status == success && object) {
                outcome.object = std::move(object);
            } else {
                outcome.failure = std::string(to_string_view(message));
            }
        },
        .userdata1 = &result,
        .userdata2 = nullptr};
    // start_request starts the request and returns the future that wait_for blocks on.
    wait_for(instance, start_request(callback));
    return result;
}

}  // namespace

Instance create_instance() {
    WGPUInstanceDescriptor descriptor{
        .nextInChain = nullptr,
        .capabilities = {.nextInChain = nullptr, .timedWaitAnyEnable = 1, .timedWaitAnyMaxCount = 0}};
    Instance instance(wgpuCreateInstance(&descriptor));
    check(static_cast<bool>(instance), "creating the WebGPU instance failed");
    return instance;
}

Requested<Adapter> request_adapter(WGPUInstance instance, const WGPURequestAdapterOptions& options) {
    // The lambda captures options and instance by reference; it runs only inside wait_for_request,
    // before this call returns.
    return wait_for_request<Adapter, WGPURequestAdapterCallbackInfo, WGPURequestAdapterStatus_Success>(
        instance, [&](const WGPURequestAdapterCallbackInfo& callback) {
            return wgpuInstanceRequestAdapter(instance, &options, callback);
        });
}

Requested<Device> request_device(WGPUInstance instance, WGPUAdapter adapter) {
    // AllowSpontaneous lets the loss callback run whenever the loss happens, not only during a
    // wait. The descriptor is read by wgpuAdapterRequestDevice through the by-reference capture
    // below.
    const WGPUDeviceDescriptor descriptor{
        .nextInChain = nullptr,
        .label = no_label,
        .requiredFeatureCount = 0,
        .requiredFeatures = nullptr,
        .requiredLimits = nullptr,
        .defaultQueue = {.nextInChain = nullptr, .label = no_label},
        .deviceLostCallbackInfo = {.nextInChain = nullptr,
                                   .mode = WGPUCallbackMode_AllowSpontaneous,
                                   .callback = log_device_loss,
                                   .userdata1 = nullptr,
                                   .userdata2 = nullptr},
        .uncapturedErrorCallbackInfo = {.nextInChain = nullptr,
                                        .callback = stop_on_uncaptured_error,
                                        .userdata1 = nullptr,
                                        .userdata2 = nullptr}};
    return wait_for_request<Device, WGPURequestDeviceCallbackInfo, WGPURequestDeviceStatus_Success>(
        instance, [&](const WGPURequestDeviceCallbackInfo& callback) {
            return wgpuAdapterRequestDevice(adapter, &descriptor, callback);
        });
}

}  // namespace zeltra::gpu
