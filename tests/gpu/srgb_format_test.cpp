/*
 * Tests srgb_form and is_srgb. srgb_form maps each unorm format that has an sRGB twin to that twin
 * and gives every other format back unchanged, the twins included. is_srgb is true only for the
 * twins. A table of cases covers each kind of format. Two sweeps then run through every ASTC pair
 * and through every integer from 0 up to last_core_format.
 */
#include "gpu/srgb_format.hpp"

#include <gtest/gtest.h>

namespace zeltra::gpu {
namespace {

// A format, what srgb_form should give for it, and whether is_srgb should hold for it.
struct SrgbCase {
    WGPUTextureFormat format;
    WGPUTextureFormat expected_form;
    bool expected_is_srgb;
};

class SrgbFormTest : public testing::TestWithParam<SrgbCase> {};

TEST_P(SrgbFormTest, GivesTheTwinOrTheFormatItself) {
    const SrgbCase& c = GetParam();
    EXPECT_EQ(srgb_form(c.format), c.expected_form);
    EXPECT_EQ(is_srgb(c.format), c.expected_is_srgb);
}

// Twins exist only for the families listed first. BC4, BC5, EAC, single-channel, 10-bit, snorm,
// float, 16-bit and depth formats stay as they are, and so does Undefined.
INSTANTIATE_TEST_SUITE_P(
    Formats, SrgbFormTest,
    testing::Values(
        // unorm formats with a twin
        SrgbCase{WGPUTextureFormat_RGBA8Unorm, WGPUTextureFormat_RGBA8UnormSrgb, false},
        SrgbCase{WGPUTextureFormat_BGRA8Unorm, WGPUTextureFormat_BGRA8UnormSrgb, false},
        SrgbCase{WGPUTextureFormat_BC1RGBAUnorm, WGPUTextureFormat_BC1RGBAUnormSrgb, false},
        SrgbCase{WGPUTextureFormat_BC2RGBAUnorm, WGPUTextureFormat_BC2RGBAUnormSrgb, false},
        SrgbCase{WGPUTextureFormat_BC3RGBAUnorm, WGPUTextureFormat_BC3RGBAUnormSrgb, false},
        SrgbCase{WGPUTextureFormat_BC7RGBAUnorm, WGPUTextureFormat_BC7RGBAUnormSrgb, false},
        SrgbCase{WGPUTextureFormat_ETC2RGB8Unorm, WGPUTextureFormat_ETC2RGB8UnormSrgb, false},
        SrgbCase{WGPUTextureFormat_ETC2RGB8A1Unorm, WGPUTextureFormat_ETC2RGB8A1UnormSrgb, false},
        SrgbCase{WGPUTextureFormat_ETC2RGBA8Unorm, WGPUTextureFormat_ETC2RGBA8UnormSrgb, false},
        SrgbCase{WGPUTextureFormat_ASTC4x4Unorm, WGPUTextureFormat_ASTC4x4UnormSrgb, false},
        SrgbCase{WGPUTextureFormat_ASTC12x12Unorm, WGPUTextureFormat_ASTC12x12UnormSrgb, false},
        // the twins themselves
        SrgbCase{WGPUTextureFormat_RGBA8UnormSrgb, WGPUTextureFormat_RGBA8UnormSrgb, true},
        SrgbCase{WGPUTextureFormat_BGRA8UnormSrgb, WGPUTextureFormat_BGRA8UnormSrgb, true},
        SrgbCase{WGPUTextureFormat_BC7RGBAUnormSrgb, WGPUTextureFormat_BC7RGBAUnormSrgb, true},
        SrgbCase{WGPUTextureFormat_ETC2RGBA8UnormSrgb, WGPUTextureFormat_ETC2RGBA8UnormSrgb, true},
        SrgbCase{WGPUTextureFormat_ASTC10x8UnormSrgb, WGPUTextureFormat_ASTC10x8UnormSrgb, true},
        // no twin: unorm formats beside the listed ones, float, snorm, depth
        SrgbCase{WGPUTextureFormat_BC4RUnorm, WGPUTextureFormat_BC4RUnorm, false},
        SrgbCase{WGPUTextureFormat_BC5RGUnorm, WGPUTextureFormat_BC5RGUnorm, false},
        SrgbCase{WGPUTextureFormat_EACR11Unorm, WGPUTextureFormat_EACR11Unorm, false},
        SrgbCase{WGPUTextureFormat_R8Unorm, WGPUTextureFormat_R8Unorm, false},
        SrgbCase{WGPUTextureFormat_RGB10A2Unorm, WGPUTextureFormat_RGB10A2Unorm, false},
        SrgbCase{WGPUTextureFormat_RGBA8Snorm, WGPUTextureFormat_RGBA8Snorm, false},
        SrgbCase{WGPUTextureFormat_RGBA16Float, WGPUTextureFormat_RGBA16Float, false},
        SrgbCase{WGPUTextureFormat_RGBA16Unorm, WGPUTextureFormat_RGBA16Unorm, false},
        SrgbCase{WGPUTextureFormat_Depth32Float, WGPUTextureFormat_Depth32Float, false},
        SrgbCase{WGPUTextureFormat_Undefined, WGPUTextureFormat_Undefined, false}));

// The highest value the sweeps visit; formats after it are not checked.
constexpr int last_core_format = WGPUTextureFormat_ASTC12x12UnormSrgb;

TEST(SrgbForm, EveryAstcBlockSizeHasItsTwin) {
    // The loop relies on the ASTC formats sitting in the enum as consecutive unorm and sRGB pairs
    // from ASTC4x4Unorm, so stepping by 2 lands on each unorm format and the next value is its
    // twin.
    for (int format = WGPUTextureFormat_ASTC4x4Unorm; format <= last_core_format; format += 2) {
        const auto unorm = static_cast<WGPUTextureFormat>(format);
        const auto srgb = static_cast<WGPUTextureFormat>(format + 1);
        EXPECT_EQ(srgb_form(unorm), srgb) << "format 0x" << std::hex << format;
        EXPECT_TRUE(is_srgb(srgb)) << "format 0x" << std::hex << format + 1;
    }
}

TEST(SrgbForm, IsStableAndMarksExactlyTheTwentyThreeTwins) {
    int changed = 0;
    int srgb = 0;
    // Every integer from 0 up is cast and tried, whether or not it names a format, and each one
    // counts toward the totals below.
    for (int value = 0; value <= last_core_format; ++value) {
        const auto format = static_cast<WGPUTextureFormat>(value);
        const WGPUTextureFormat form = srgb_form(format);
        // Applying srgb_form to its own result must change nothing, so no sRGB format maps any
        // further.
        EXPECT_EQ(srgb_form(form), form) << "format 0x" << std::hex << value;
        if (form != format) {
            ++changed;
            EXPECT_TRUE(is_srgb(form)) << "format 0x" << std::hex << value;
            EXPECT_FALSE(is_srgb(format)) << "format 0x" << std::hex << value;
        }
        if (is_srgb(format)) ++srgb;
    }
    // 23 values move and 23 are sRGB; with the checks inside the loop, every moved format is a
    // non-sRGB one that lands on an sRGB one.
    EXPECT_EQ(changed, 23);
    EXPECT_EQ(srgb, 23);
}

}  // namespace
}  // namespace zeltra::gpu
