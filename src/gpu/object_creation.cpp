/*
 * Creates bind group layouts, bind groups, pipeline layouts and WGSL shader modules from a label
 * and borrowed arrays. Each function builds its descriptor on the stack, points it at the caller's
 * span data and label text, makes one wgpuDeviceCreate* call and wraps the returned pointer in the
 * handle type of the same name. Nothing is kept after the call, so spans, label text and WGSL
 * source need to live only until the function returns.
 */
#include "gpu/object_creation.hpp"

#include "gpu/string_view.hpp"

namespace zeltra::gpu {
namespace {

// Empty text becomes no_label (null data, WGPU_STRLEN) rather than a zero-length view, so an empty
// label_text in every function below means no label at all.
WGPUStringView optional_label(std::string_view text) { return text.empty() ? no_label : label(text); }

}  // namespace

BindGroupLayout create_bind_group_layout(WGPUDevice device, std::string_view label_text,
                                         std::span<const WGPUBindGroupLayoutEntry> entries) {
    const WGPUBindGroupLayoutDescriptor descriptor{.nextInChain = nullptr,
                                                   .label = optional_label(label_text),
                                                   .entryCount = entries.size(),
                                                   .entries = entries.data()};
    return BindGroupLayout(wgpuDeviceCreateBindGroupLayout(device, &descriptor));
}

BindGroup create_bind_group(WGPUDevice device, std::string_view label_text, WGPUBindGroupLayout layout,
                            std::span<const WGPUBindGroupEntry> entries) {
    const WGPUBindGroupDescriptor descriptor{.nextInChain = nullptr,
                                             .label = optional_label(label_text),
                                             .layout = layout,
                                             .entryCount = entries.size(),
                                             .entries = entries.data()};
    return BindGroup(wgpuDeviceCreateBindGroup(device, &descriptor));
}

PipelineLayout create_pipeline_layout(WGPUDevice device, std::string_view label_text,
                                      std::span<const WGPUBindGroupLayout> bind_group_layouts) {
    const WGPUPipelineLayoutDescriptor descriptor{.nextInChain = nullptr,
                                                  .label = optional_label(label_text),
                                                  .bindGroupLayoutCount = bind_group_layouts.size(),
                                                  .bindGroupLayouts = bind_group_layouts.data(),
                                                  .immediateDataRangeByteSize = 0};
    return PipelineLayout(wgpuDeviceCreatePipelineLayout(device, &descriptor));
}

ShaderModule create_wgsl_module(WGPUDevice device, std::string_view label_text, std::string_view wgsl) {
    // The WGSL text travels in a struct tagged ShaderSourceWGSL. label() only wraps the code as an
    // explicit-length view, so the source needs no terminating NUL.
    WGPUShaderSourceWGSL source{.chain = {.next = nullptr, .sType = WGPUSType_ShaderSourceWGSL}, .code = label(wgsl)};
    // nextInChain points at source.chain, the first member of source, so the device reaches the
    // whole WGSL struct through it. source must stay in scope until the create call below returns.
    const WGPUShaderModuleDescriptor descriptor{.nextInChain = &source.chain, .label = optional_label(label_text)};
    return ShaderModule(wgpuDeviceCreateShaderModule(device, &descriptor));
}

}  // namespace zeltra::gpu
