#pragma once
// Creation of the objects whose descriptors are only a label and a list: bind group layouts,
// bind groups, pipeline layouts and WGSL shader modules. The lists are borrowed for the call.
#include <span>
#include <string_view>

#include "gpu/handle.hpp"
#include "gpu/webgpu.h"

namespace zeltra::gpu {

BindGroupLayout create_bind_group_layout(WGPUDevice device, std::string_view label,
                                         std::span<const WGPUBindGroupLayoutEntry> entries);

// An empty label gives an object without one.
BindGroup create_bind_group(WGPUDevice device, std::string_view label, WGPUBindGroupLayout layout,
                            std::span<const WGPUBindGroupEntry> entries);

// No immediate data; group i of the layout is bind_group_layouts[i].
PipelineLayout create_pipeline_layout(WGPUDevice device, std::string_view label,
                                      std::span<const WGPUBindGroupLayout> bind_group_layouts);

ShaderModule create_wgsl_module(WGPUDevice device, std::string_view label, std::string_view wgsl);

}  // namespace zeltra::gpu
