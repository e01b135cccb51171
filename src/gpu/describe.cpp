/*
 * Turns adapter information and device limits into one-line text for logs. The adapter path
 * queries WGPUAdapterInfo, formats its strings, and maps its backend and adapter-type enums to
 * names. It then frees the strings the query allocated. The limits path lists thirty-two named
 * limit fields with their values. Failed queries in describe_adapter and device_limits go through
 * check with a message naming the query.
 */
#include "gpu/describe.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/fatal.hpp"
#include "gpu/string_view.hpp"

namespace zeltra::gpu {
namespace {

// Undefined and any value not listed read as "Undefined" rather than failing.
std::string_view backend_name(WGPUBackendType backend) {
    switch (backend) {
        case WGPUBackendType_Null: return "Null";
        case WGPUBackendType_WebGPU: return "WebGPU";
        case WGPUBackendType_D3D11: return "D3D11";
        case WGPUBackendType_D3D12: return "D3D12";
        case WGPUBackendType_Metal: return "Metal";
        case WGPUBackendType_Vulkan: return "Vulkan";
        case WGPUBackendType_OpenGL: return "OpenGL";
        case WGPUBackendType_OpenGLES: return "OpenGLES";
        default: return "Undefined";
    }
}

// Unknown and any value not listed both read as "Unknown".
std::string_view adapter_type_name(WGPUAdapterType type) {
    switch (type) {
        case WGPUAdapterType_DiscreteGPU: return "DiscreteGPU";
        case WGPUAdapterType_IntegratedGPU: return "IntegratedGPU";
        case WGPUAdapterType_CPU: return "CPU";
        default: return "Unknown";
    }
}

}  // namespace

std::string describe_limits(const WGPULimits& limits) {
    // Each limit is widened to std::uint64_t, so 32-bit and 64-bit fields share one pair type. The
    // count must match the brace list: a shorter list still compiles and leaves empty-named zero
    // entries, which the loop would print.
    const std::array<std::pair<std::string_view, std::uint64_t>, 32> entries{{
        {"maxTextureDimension1D", limits.maxTextureDimension1D},
        {"maxTextureDimension2D", limits.maxTextureDimension2D},
        {"maxTextureDimension3D", limits.maxTextureDimension3D},
        {"maxTextureArrayLayers", limits.maxTextureArrayLayers},
        {"maxBindGroups", limits.maxBindGroups},
        {"maxBindGroupsPlusVertexBuffers", limits.maxBindGroupsPlusVertexBuffers},
        {"maxBindingsPerBindGroup", limits.maxBindingsPerBindGroup},
        {"maxDynamicUniformBuffersPerPipelineLayout", limits.maxDynamicUniformBuffersPerPipelineLayout},
        {"maxDynamicStorageBuffersPerPipelineLayout", limits.maxDynamicStorageBuffersPerPipelineLayout},
        {"maxSampledTexturesPerShaderStage", limits.maxSampledTexturesPerShaderStage},
        {"maxSamplersPerShaderStage", limits.maxSamplersPerShaderStage},
        {"maxStorageBuffersPerShaderStage", limits.maxStorageBuffersPerShaderStage},
        {"maxStorageTexturesPerShaderStage", limits.maxStorageTexturesPerShaderStage},
        {"maxUniformBuffersPerShaderStage", limits.maxUniformBuffersPerShaderStage},
        {"maxUniformBufferBindingSize", limits.maxUniformBufferBindingSize},
        {"maxStorageBufferBindingSize", limits.maxStorageBufferBindingSize},
        {"minUniformBufferOffsetAlignment", limits.minUniformBufferOffsetAlignment},
        {"minStorageBufferOffsetAlignment", limits.minStorageBufferOffsetAlignment},
        {"maxVertexBuffers", limits.maxVertexBuffers},
        {"maxBufferSize", limits.maxBufferSize},
        {"maxVertexAttributes", limits.maxVertexAttributes},
        {"maxVertexBufferArrayStride", limits.maxVertexBufferArrayStride},
        {"maxInterStageShaderVariables", limits.maxInterStageShaderVariables},
        {"maxColorAttachments", limits.maxColorAttachments},
        {"maxColorAttachmentBytesPerSample", limits.maxColorAttachmentBytesPerSample},
        {"maxComputeWorkgroupStorageSize", limits.maxComputeWorkgroupStorageSize},
        {"maxComputeInvocationsPerWorkgroup", limits.maxComputeInvocationsPerWorkgroup},
        {"maxComputeWorkgroupSizeX", limits.maxComputeWorkgroupSizeX},
        {"maxComputeWorkgroupSizeY", limits.maxComputeWorkgroupSizeY},
        {"maxComputeWorkgroupSizeZ", limits.maxComputeWorkgroupSizeZ},
        {"maxComputeWorkgroupsPerDimension", limits.maxComputeWorkgroupsPerDimension},
        {"maxImmediateSize", limits.maxImmediateSize},
    }};
    std::string text;
    for (const auto& [name, value] : entries) {
        // The separator goes before every entry except the first, so the text has no leading or
        // trailing comma.
        if (!text.empty()) text += ", ";
        text += fmt::format("{}: {}", name, value);
    }
    return text;
}

std::string describe_adapter_info(const WGPUAdapterInfo& info) {
    // The four text fields are WGPUStringView values, converted through to_string_view before
    // formatting, since they are not null-terminated C strings.
    return fmt::format("vendor: {}, architecture: {}, device: {}, description: {}, backend: {}, type: {}",
                       to_string_view(info.vendor), to_string_view(info.architecture), to_string_view(info.device),
                       to_string_view(info.description), backend_name(info.backendType),
                       adapter_type_name(info.adapterType));
}

std::string describe_adapter(WGPUAdapter adapter) {
    // Zero-initialized, so nextInChain is null and the string fields hold nothing before the query
    // fills them.
    WGPUAdapterInfo info{};
    check(wgpuAdapterGetInfo(adapter, &info) == WGPUStatus_Success, "querying the adapter information failed");
    std::string description = describe_adapter_info(info);
    // The description is built first, because the info's strings belong to the implementation
    // until this call releases them.
    wgpuAdapterInfoFreeMembers(info);
    return description;
}

WGPULimits device_limits(WGPUDevice device) {
    // Zero-initialized, so nextInChain is null and no extension structs are chained to the query.
    WGPULimits limits{};
    check(wgpuDeviceGetLimits(device, &limits) == WGPUStatus_Success, "querying the device limits failed");
    return limits;
}

}  // namespace zeltra::gpu
