#pragma once
// A headless GPU for tests: instance, adapter, device and queue on whatever Vulkan driver
// VK_ICD_FILENAMES selects (lavapipe under ctest, see zeltra_add_test(... GPU)). No surface.
//
//   #include "support/gpu_context.hpp"
//   #include "support/readback.hpp"
//
//   const zeltra::test::GpuContext& gpu = zeltra::test::gpu_context();
//   zeltra::gpu::Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));
//   ... record into an encoder, then zeltra::test::submit_and_wait(gpu, std::move(encoder));
//   std::vector<std::byte> texels = zeltra::test::read_texture(gpu, texture.get());
//
// The device stops the test process on any validation error (gpu::request_device), so a test
// that creates or records something invalid fails with Dawn's message; check such cases
// with EXPECT_EXIT.
#include "gpu/handle.hpp"

namespace zeltra::test {

struct GpuContext {
    gpu::Instance instance;
    gpu::Adapter adapter;
    gpu::Device device;
    gpu::Queue queue;
};

// Created on first use, one per test process, and released at exit; a missing adapter or device
// is a fatal stop. What a test or benchmark keeps on the device for the whole process belongs in a
// function-local static made after the context, so released before it. Leaked, it keeps the
// driver's instance into the process's very end, where lavapipe's exit handler waits for its
// shader cache's lowest-priority thread, and Wine's server kills a process that takes half a
// second to end once its last Windows thread has.
const GpuContext& gpu_context();

}  // namespace zeltra::test
