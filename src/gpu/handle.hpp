#pragma once
// Owning handles over the WebGPU C objects: the destructor drops the reference the handle holds.
// Kinds whose C API can add a reference also offer share(), for objects several owners keep.
#include <type_traits>
#include <utility>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

// A kind without add-ref leaves `add_ref_raw` a nullptr_t. Telling the two apart by type, not by
// comparing a function's address with null, keeps share() compiling where null-pointer checks are
// kept (-fsanitize=undefined): GCC then no longer treats that address as a constant non-null.
template <typename RawHandle, void (*release_raw)(RawHandle), auto add_ref_raw = nullptr>
class Handle {
public:
    using Raw = RawHandle;

    Handle() = default;
    // Takes over the one reference `raw` carries (as every wgpu*Create* result does).
    explicit Handle(Raw raw) : raw_(raw) {}
    ~Handle() { reset(); }

    Handle(Handle&& other) noexcept : raw_(std::exchange(other.raw_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            raw_ = std::exchange(other.raw_, nullptr);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Another owner of the same object.
    [[nodiscard]] Handle share() const
        requires(!std::is_null_pointer_v<decltype(add_ref_raw)>)
    {
        if (raw_ != nullptr) add_ref_raw(raw_);
        return Handle(raw_);
    }

    void reset() {
        if (raw_ != nullptr) release_raw(std::exchange(raw_, nullptr));
    }

    [[nodiscard]] Raw get() const { return raw_; }
    explicit operator bool() const { return raw_ != nullptr; }

private:
    Raw raw_ = nullptr;
};

using Instance = Handle<WGPUInstance, wgpuInstanceRelease>;
using Adapter = Handle<WGPUAdapter, wgpuAdapterRelease>;
using Device = Handle<WGPUDevice, wgpuDeviceRelease, wgpuDeviceAddRef>;
using Queue = Handle<WGPUQueue, wgpuQueueRelease, wgpuQueueAddRef>;
using Surface = Handle<WGPUSurface, wgpuSurfaceRelease>;
using Buffer = Handle<WGPUBuffer, wgpuBufferRelease, wgpuBufferAddRef>;
using Texture = Handle<WGPUTexture, wgpuTextureRelease, wgpuTextureAddRef>;
using TextureView = Handle<WGPUTextureView, wgpuTextureViewRelease, wgpuTextureViewAddRef>;
using Sampler = Handle<WGPUSampler, wgpuSamplerRelease, wgpuSamplerAddRef>;
using BindGroupLayout = Handle<WGPUBindGroupLayout, wgpuBindGroupLayoutRelease, wgpuBindGroupLayoutAddRef>;
using BindGroup = Handle<WGPUBindGroup, wgpuBindGroupRelease, wgpuBindGroupAddRef>;
using PipelineLayout = Handle<WGPUPipelineLayout, wgpuPipelineLayoutRelease>;
using ShaderModule = Handle<WGPUShaderModule, wgpuShaderModuleRelease>;
using RenderPipeline = Handle<WGPURenderPipeline, wgpuRenderPipelineRelease, wgpuRenderPipelineAddRef>;
using ComputePipeline = Handle<WGPUComputePipeline, wgpuComputePipelineRelease, wgpuComputePipelineAddRef>;
using CommandEncoder = Handle<WGPUCommandEncoder, wgpuCommandEncoderRelease>;
using CommandBuffer = Handle<WGPUCommandBuffer, wgpuCommandBufferRelease>;
using RenderPassEncoder = Handle<WGPURenderPassEncoder, wgpuRenderPassEncoderRelease>;
using ComputePassEncoder = Handle<WGPUComputePassEncoder, wgpuComputePassEncoderRelease>;

}  // namespace zeltra::gpu
