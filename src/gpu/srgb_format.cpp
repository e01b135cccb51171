/*
 * Maps linear 8-bit unorm texture formats to their sRGB counterparts through one fixed table of
 * pairs. srgb_form searches the linear column and returns the paired format, or its argument
 * unchanged. is_srgb searches the sRGB column. The array size must equal the row count. One row
 * too many will not compile. With one too few, the spare row is zero, an Undefined pair, and
 * is_srgb(Undefined) would return true.
 */
#include "gpu/srgb_format.hpp"

#include <algorithm>
#include <array>

namespace zeltra::gpu {
namespace {

struct SrgbTwin {
    WGPUTextureFormat linear;
    WGPUTextureFormat srgb;
};

constexpr std::array<SrgbTwin, 23> srgb_twins{{
    {WGPUTextureFormat_RGBA8Unorm, WGPUTextureFormat_RGBA8UnormSrgb},
    {WGPUTextureFormat_BGRA8Unorm, WGPUTextureFormat_BGRA8UnormSrgb},
    {WGPUTextureFormat_BC1RGBAUnorm, WGPUTextureFormat_BC1RGBAUnormSrgb},
    {WGPUTextureFormat_BC2RGBAUnorm, WGPUTextureFormat_BC2RGBAUnormSrgb},
    {WGPUTextureFormat_BC3RGBAUnorm, WGPUTextureFormat_BC3RGBAUnormSrgb},
    {WGPUTextureFormat_BC7RGBAUnorm, WGPUTextureFormat_BC7RGBAUnormSrgb},
    {WGPUTextureFormat_ETC2RGB8Unorm, WGPUTextureFormat_ETC2RGB8UnormSrgb},
    {WGPUTextureFormat_ETC2RGB8A1Unorm, WGPUTextureFormat_ETC2RGB8A1UnormSrgb},
    {WGPUTextureFormat_ETC2RGBA8Unorm, WGPUTextureFormat_ETC2RGBA8UnormSrgb},
    {WGPUTextureFormat_ASTC4x4Unorm, WGPUTextureFormat_ASTC4x4UnormSrgb},
    {WGPUTextureFormat_ASTC5x4Unorm, WGPUTextureFormat_ASTC5x4UnormSrgb},
    {WGPUTextureFormat_ASTC5x5Unorm, WGPUTextureFormat_ASTC5x5UnormSrgb},
    {WGPUTextureFormat_ASTC6x5Unorm, WGPUTextureFormat_ASTC6x5UnormSrgb},
    {WGPUTextureFormat_ASTC6x6Unorm, WGPUTextureFormat_ASTC6x6UnormSrgb},
    {WGPUTextureFormat_ASTC8x5Unorm, WGPUTextureFormat_ASTC8x5UnormSrgb},
    {WGPUTextureFormat_ASTC8x6Unorm, WGPUTextureFormat_ASTC8x6UnormSrgb},
    {WGPUTextureFormat_ASTC8x8Unorm, WGPUTextureFormat_ASTC8x8UnormSrgb},
    {WGPUTextureFormat_ASTC10x5Unorm, WGPUTextureFormat_ASTC10x5UnormSrgb},
    {WGPUTextureFormat_ASTC10x6Unorm, WGPUTextureFormat_ASTC10x6UnormSrgb},
    {WGPUTextureFormat_ASTC10x8Unorm, WGPUTextureFormat_ASTC10x8UnormSrgb},
    {WGPUTextureFormat_ASTC10x10Unorm, WGPUTextureFormat_ASTC10x10UnormSrgb},
    {WGPUTextureFormat_ASTC12x10Unorm, WGPUTextureFormat_ASTC12x10UnormSrgb},
    {WGPUTextureFormat_ASTC12x12Unorm, WGPUTextureFormat_ASTC12x12UnormSrgb},
}};

}  // namespace

WGPUTextureFormat srgb_form(WGPUTextureFormat format) {
    // The projection compares format only with the first column. An sRGB input such as
    // RGBA8UnormSrgb therefore finds no row and comes back unchanged.
    const auto twin = std::ranges::find(srgb_twins, format, &SrgbTwin::linear);
    return twin != srgb_twins.end() ? twin->srgb : format;
}

bool is_srgb(WGPUTextureFormat format) {
    // Only the second column is searched. A linear format such as BGRA8Unorm gives false, as does
    // a format absent from the table, such as RGBA16Float.
    return std::ranges::find(srgb_twins, format, &SrgbTwin::srgb) != srgb_twins.end();
}

}  // namespace zeltra::gpu
