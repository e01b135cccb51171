/*
 * Builds the WGPUSurfaceConfiguration that wgpuSurfaceConfigure takes.
 * default_surface_configuration supplies every field. surface_configuration then overwrites
 * device, size, format, both modes and the view formats from a SurfaceSettings and a span, and
 * leaves usage at RenderAttachment.
 */
#pragma once
// The surface configuration, from the ABI's defaults (usage RenderAttachment, alpha mode Auto).
#include <cstdint>
#include <span>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

constexpr WGPUSurfaceConfiguration default_surface_configuration() {
    return {.nextInChain = nullptr,
            .device = nullptr,
            .format = WGPUTextureFormat_Undefined,
            .usage = WGPUTextureUsage_RenderAttachment,
            .width = 0,
            .height = 0,
            .viewFormatCount = 0,
            .viewFormats = nullptr,
            .alphaMode = WGPUCompositeAlphaMode_Auto,
            .presentMode = WGPUPresentMode_Undefined};
}

// Format and present mode start as Undefined and the size as 0 by 0, so a caller sets all of them
// before configuring.
struct SurfaceSettings {
    WGPUTextureFormat format = WGPUTextureFormat_Undefined;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    WGPUPresentMode present_mode = WGPUPresentMode_Undefined;
    WGPUCompositeAlphaMode alpha_mode = WGPUCompositeAlphaMode_Auto;
};

// The view formats are borrowed: the configuration points into them for as long as it is used.
constexpr WGPUSurfaceConfiguration surface_configuration(WGPUDevice device, const SurfaceSettings& settings,
                                                         std::span<const WGPUTextureFormat> view_formats) {
    WGPUSurfaceConfiguration configuration = default_surface_configuration();
    configuration.device = device;
    configuration.format = settings.format;
    configuration.width = settings.width;
    configuration.height = settings.height;
    // Count and pointer come from the one span. An empty span gives a count of 0, so views of the
    // surface texture may use only its own format.
    configuration.viewFormatCount = view_formats.size();
    configuration.viewFormats = view_formats.data();
    configuration.alphaMode = settings.alpha_mode;
    configuration.presentMode = settings.present_mode;
    return configuration;
}

}  // namespace zeltra::gpu
