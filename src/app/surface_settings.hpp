#pragma once
// The surface's format, present mode and alpha mode, chosen from what the surface offers.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "gpu/webgpu.h"

namespace zeltra {

struct SurfaceChoice {
    WGPUTextureFormat format;  // the first sRGB format offered, else the first
    WGPUPresentMode present_mode;
    WGPUCompositeAlphaMode alpha_mode;
};

// An empty list gives the message of the first one found empty, in the order formats,
// present modes, alpha modes.
std::variant<SurfaceChoice, std::string> choose_surface_settings(std::span<const WGPUTextureFormat> formats,
                                                                 std::span<const WGPUPresentMode> present_modes,
                                                                 std::span<const WGPUCompositeAlphaMode> alpha_modes);

struct SurfaceSize {
    std::uint32_t width;
    std::uint32_t height;
};

// Start-up configures a reported 0 x 0 client area as 1 x 1.
SurfaceSize at_least_one_pixel(SurfaceSize size);

// A resize to a zero side (a minimised window) cannot be configured: nothing, and the surface
// keeps its last size until a real one arrives.
std::optional<SurfaceSize> resized_surface_size(SurfaceSize size);

}  // namespace zeltra
