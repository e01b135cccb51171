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

template <typename Object, typename Status>
void store_request_result(Status status, Status success, typename Object::Raw raw, WGPUStringView message,
                          void* userdata) {
    auto& result = *static_cast<Requested<Object>*>(userdata);
    Object object(raw);
    if (status == success && object) {
        result.object = std::move(object);
    } else {
        result.failure = std::string(to_string_view(message));
    }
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
    Requested<Adapter> result;
    const WGPURequestAdapterCallbackInfo callback{
        .nextInChain = nullptr,
        .mode = WGPUCallbackMode_WaitAnyOnly,
        .callback = [](WGPURequestAdapterStatus status, WGPUAdapter adapter, WGPUStringView message,
                       void* userdata1, void* /*userdata2*/) {
            store_request_result<Adapter>(status, WGPURequestAdapterStatus_Success, adapter, message, userdata1);
        },
        .userdata1 = &result,
        .userdata2 = nullptr};
    wait_for(instance, wgpuInstanceRequestAdapter(instance, &options, callback));
    return result;
}

Requested<Device> request_device(WGPUInstance instance, WGPUAdapter adapter) {
    Requested<Device> result;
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
    const WGPURequestDeviceCallbackInfo callback{
        .nextInChain = nullptr,
        .mode = WGPUCallbackMode_WaitAnyOnly,
        .callback = [](WGPURequestDeviceStatus status, WGPUDevice device, WGPUStringView message,
                       void* userdata1, void* /*userdata2*/) {
            store_request_result<Device>(status, WGPURequestDeviceStatus_Success, device, message, userdata1);
        },
        .userdata1 = &result,
        .userdata2 = nullptr};
    wait_for(instance, wgpuAdapterRequestDevice(adapter, &descriptor, callback));
    return result;
}

}  // namespace zeltra::gpu
