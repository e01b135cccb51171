/*
 * Builds the one Vulkan instance, adapter, device and queue shared by a test process, lazily on
 * the first call, and stops the process with the failure text when no adapter or device can be
 * had.
 */
#include "support/gpu_context.hpp"

#include "base/fatal.hpp"
#include "gpu/device_setup.hpp"

namespace zeltra::test {
namespace {

GpuContext create_gpu_context() {
    GpuContext context;
    context.instance = gpu::create_instance();

    WGPURequestAdapterOptions options = gpu::default_adapter_options();
    options.backendType = WGPUBackendType_Vulkan;
    auto adapter = gpu::request_adapter(context.instance.get(), options);
    check(static_cast<bool>(adapter.object), "no Vulkan adapter for the tests: " + adapter.failure);
    context.adapter = std::move(adapter.object);

    auto device = gpu::request_device(context.instance.get(), context.adapter.get());
    check(static_cast<bool>(device.object), "no device for the tests: " + device.failure);
    context.device = std::move(device.object);

    context.queue = gpu::Queue(wgpuDeviceGetQueue(context.device.get()));
    return context;
}

}  // namespace

const GpuContext& gpu_context() {
    // A function-local static, so it is built once on the first call, even with several threads,
    // and destroyed at exit after any static made after it.
    static const GpuContext context = create_gpu_context();
    return context;
}

}  // namespace zeltra::test
