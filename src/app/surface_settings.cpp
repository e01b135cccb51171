/*
 * Picks the surface configuration from what the surface reports, and turns window sizes into sizes
 * that can be configured. The choice goes by list order: the first sRGB format or else the first
 * format, then the first present mode and the first alpha mode.
 */
#include "app/surface_settings.hpp"

#include <algorithm>

#include "gpu/srgb_format.hpp"

namespace zeltra {

std::variant<SurfaceChoice, std::string> choose_surface_settings(std::span<const WGPUTextureFormat> formats,
                                                                 std::span<const WGPUPresentMode> present_modes,
                                                                 std::span<const WGPUCompositeAlphaMode> alpha_modes) {
    if (formats.empty()) return "the surface offers no texture format";
    if (present_modes.empty()) return "the surface offers no present mode";
    if (alpha_modes.empty()) return "the surface offers no alpha mode";
    const auto srgb = std::find_if(formats.begin(), formats.end(), gpu::is_srgb);
    // With formats {BGRA8Unorm, BGRA8UnormSrgb} the second one is chosen; a list with no sRGB
    // format gives its first entry.
    return SurfaceChoice{srgb != formats.end() ? *srgb : formats.front(), present_modes.front(), alpha_modes.front()};
}

SurfaceSize at_least_one_pixel(SurfaceSize size) {
    // Each side is raised on its own, so {0, 0} gives {1, 1} and {1920, 0} gives {1920, 1}.
    return {std::max(size.width, 1u), std::max(size.height, 1u)};
}

std::optional<SurfaceSize> resized_surface_size(SurfaceSize size) {
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

}  // namespace zeltra
