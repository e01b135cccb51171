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

// Created on first use, one per test process; a missing adapter or device is a fatal stop.
const GpuContext& gpu_context();

}  // namespace zeltra::test
