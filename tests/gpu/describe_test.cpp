/*
 * Tests the helpers that turn WebGPU values into text. format_name names the formats it knows and
 * falls back to "format 0x" plus the hex enum value for others. describe_limits writes each
 * WGPULimits field as "name: value", joined by ", ". describe_adapter_info reads each
 * WGPUStringView field and names the backend and adapter type enums.
 */
#include "gpu/describe.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gpu/format_name.hpp"

namespace zeltra::gpu {
namespace {

struct FormatNameCase {
    WGPUTextureFormat format;
    const char* expected;
};

class FormatNameTest : public testing::TestWithParam<FormatNameCase> {};

TEST_P(FormatNameTest, NamesTheFormat) { EXPECT_EQ(format_name(GetParam().format), GetParam().expected); }

// Depth32FloatStencil8 and R16Unorm get no name here, so both fall back to their hex values.
INSTANTIATE_TEST_SUITE_P(Formats, FormatNameTest,
                         testing::Values(FormatNameCase{WGPUTextureFormat_BGRA8Unorm, "Bgra8Unorm"},
                                         FormatNameCase{WGPUTextureFormat_BGRA8UnormSrgb, "Bgra8UnormSrgb"},
                                         FormatNameCase{WGPUTextureFormat_RGBA8Unorm, "Rgba8Unorm"},
                                         FormatNameCase{WGPUTextureFormat_RGBA8UnormSrgb, "Rgba8UnormSrgb"},
                                         FormatNameCase{WGPUTextureFormat_RGBA16Float, "Rgba16Float"},
                                         FormatNameCase{WGPUTextureFormat_R32Float, "R32Float"},
                                         FormatNameCase{WGPUTextureFormat_RGBA32Float, "Rgba32Float"},
                                         FormatNameCase{WGPUTextureFormat_RGBA32Uint, "Rgba32Uint"},
                                         FormatNameCase{WGPUTextureFormat_Depth32Float, "Depth32Float"},
                                         FormatNameCase{WGPUTextureFormat_Depth32FloatStencil8, "format 0x2B"},
                                         FormatNameCase{WGPUTextureFormat_R16Unorm, "format 0x50000"}));

TEST(DescribeLimits, ListsEveryLimitInFieldOrderWithFullWidthValues) {
    // The struct is zeroed, so every field not set below prints as 0, as maxTextureDimension2D
    // does.
    WGPULimits limits{};
    limits.maxTextureDimension1D = 8192;
    limits.maxBindGroups = 4;
    limits.maxUniformBufferBindingSize = 65536;
    // 2^32 must print as 4294967296, which shows the value is not narrowed to 32 bits.
    limits.maxStorageBufferBindingSize = 0x1'0000'0000;  // beyond 32 bits
    limits.maxBufferSize = 268435456;
    limits.maxImmediateSize = 7;

    const std::string text = describe_limits(limits);

    EXPECT_THAT(text, testing::StartsWith("maxTextureDimension1D: 8192, maxTextureDimension2D: 0, "));
    EXPECT_THAT(text, testing::HasSubstr(", maxBindGroups: 4, "));
    EXPECT_THAT(text, testing::HasSubstr(
                          ", maxUniformBufferBindingSize: 65536, maxStorageBufferBindingSize: 4294967296, "));
    EXPECT_THAT(text, testing::HasSubstr(", maxBufferSize: 268435456, "));
    EXPECT_THAT(text, testing::EndsWith(", maxComputeWorkgroupsPerDimension: 0, maxImmediateSize: 7"));
    // There is one colon per entry, so the text must hold exactly 32 name-value pairs.
    EXPECT_EQ(std::ranges::count(text, ':'), 32);
}

TEST(DescribeAdapterInfo, ReadsEveryKindOfStringViewAndNamesTheEnums) {
    WGPUAdapterInfo info{};
    // WGPU_STRLEN marks a null-terminated string, and a null data pointer with it reads as empty.
    // The explicit length of 28 cuts the device name just after "(Subzero)", and length 0 reads as
    // empty.
    info.vendor = {"google", WGPU_STRLEN};
    info.architecture = {nullptr, WGPU_STRLEN};
    info.device = {"SwiftShader Device (Subzero) and more", 28};
    info.description = {"", 0};
    info.backendType = WGPUBackendType_Vulkan;
    info.adapterType = WGPUAdapterType_CPU;

    EXPECT_EQ(describe_adapter_info(info),
              "vendor: google, architecture: , device: SwiftShader Device (Subzero), description: , "
              "backend: Vulkan, type: CPU");
}

}  // namespace
}  // namespace zeltra::gpu
