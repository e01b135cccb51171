/*
 * Gives texture formats readable names for log lines. It searches a small table linearly and falls
 * back to the hexadecimal value for formats outside it.
 */
#include "gpu/format_name.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace zeltra::gpu {
namespace {

constexpr std::array<std::pair<WGPUTextureFormat, std::string_view>, 9> known_formats{{
    {WGPUTextureFormat_BGRA8Unorm, "Bgra8Unorm"},
    {WGPUTextureFormat_BGRA8UnormSrgb, "Bgra8UnormSrgb"},
    {WGPUTextureFormat_RGBA8Unorm, "Rgba8Unorm"},
    {WGPUTextureFormat_RGBA8UnormSrgb, "Rgba8UnormSrgb"},
    {WGPUTextureFormat_RGBA16Float, "Rgba16Float"},
    {WGPUTextureFormat_R32Float, "R32Float"},
    {WGPUTextureFormat_RGBA32Float, "Rgba32Float"},
    {WGPUTextureFormat_RGBA32Uint, "Rgba32Uint"},
    {WGPUTextureFormat_Depth32Float, "Depth32Float"},
}};

}  // namespace

std::string format_name(WGPUTextureFormat format) {
    // Compares each pair's first member with `format`; an unlisted format with value 255 falls
    // through to "format 0xFF".
    const auto known = std::ranges::find(known_formats, format, &std::pair<WGPUTextureFormat, std::string_view>::first);
    if (known != known_formats.end()) return std::string(known->second);
    return fmt::format("format 0x{:X}", static_cast<unsigned>(format));
}

}  // namespace zeltra::gpu
