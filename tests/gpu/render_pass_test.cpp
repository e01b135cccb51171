// Clears through the pass descriptor helpers, read back and compared with the colour the
// formats' definitions give: sRGB targets store the encoded value, unorm ones the value itself.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gpu/pass_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra::gpu {
namespace {

using test::gpu_context;

// 52 is not a multiple of 256, the row alignment that WebGPU texture-to-buffer copies need, so
// each copied row carries padding.
constexpr std::uint32_t target_width = 13;  // rows of 52 bytes: the read-back must strip padding
constexpr std::uint32_t target_height = 5;

// The sRGB transfer function is linear below 0.0031308 and a power curve above it: 0.5 encodes to
// about 0.735, which to_unorm8 stores as 188.
double srgb_encode(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

// Scales a value from 0 to 1 up to a byte, rounding to nearest: 0.6 gives 153, and 0.5 gives 128
// because 127.5 rounds away from zero.
int to_unorm8(double value) { return static_cast<int>(std::lround(value * 255.0)); }

// Begins and ends a pass with no draws, so the pass does only its attachments' load and store,
// which is what the tests read back.
void record_pass(WGPUCommandEncoder encoder, const WGPURenderPassDescriptor& descriptor) {
    const RenderPassEncoder pass(wgpuCommandEncoderBeginRenderPass(encoder, &descriptor));
    wgpuRenderPassEncoderEnd(pass.get());
}

struct ClearCase {
    WGPUTextureFormat texture_format;
    WGPUTextureFormat view_format;  // Undefined: the texture's own format
    // When set, the bytes are stored blue, green, red, alpha, as the BGRA formats lay them out.
    bool blue_first;
    // Whether the stored colour channels are sRGB-encoded rather than holding the linear value.
    bool srgb_encoded;
};

class ColorClearTest : public testing::TestWithParam<ClearCase> {};

TEST_P(ColorClearTest, StoresTheClearColourInTheTargetsEncoding) {
    const ClearCase& c = GetParam();
    const auto& gpu = gpu_context();
    WGPUTextureDescriptor texture_descriptor =
        texture_2d_descriptor("clear target", target_width, target_height, c.texture_format,
                              WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    // A view whose format differs from its texture's must be listed in viewFormats when the
    // texture is created; the pointer refers to the test parameter, which outlives the call.
    if (c.view_format != WGPUTextureFormat_Undefined) {
        texture_descriptor.viewFormatCount = 1;
        texture_descriptor.viewFormats = &c.view_format;
    }
    const Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &texture_descriptor));
    WGPUTextureViewDescriptor view_descriptor = default_texture_view_descriptor();
    view_descriptor.format = c.view_format;
    const TextureView view(wgpuTextureCreateView(texture.get(), &view_descriptor));

    constexpr WGPUColor clear{.r = 0.2, .g = 0.5, .b = 0.8, .a = 0.6};
    const std::array attachments{clear_color_attachment(view.get(), clear)};
    CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    record_pass(encoder.get(), render_pass_descriptor("clear pass", attachments));
    test::submit_and_wait(gpu, std::move(encoder));
    const std::vector<std::byte> texels = test::read_texture(gpu, texture.get());

    const auto encode = [&](double value) { return to_unorm8(c.srgb_encoded ? srgb_encode(value) : value); };
    // Alpha is never sRGB-encoded. For an sRGB target the clear gives about 124, 188, 231, 153;
    // for a unorm target it gives 51, 128, 204, 153.
    const std::array<int, 4> rgba{encode(clear.r), encode(clear.g), encode(clear.b), to_unorm8(clear.a)};
    // BGRA swaps the red and blue bytes and leaves green and alpha in place.
    const std::array<int, 4> expected =
        c.blue_first ? std::array<int, 4>{rgba[2], rgba[1], rgba[0], rgba[3]} : rgba;
    // There must be exactly four bytes per texel with no row padding left, so the byte index
    // modulo 4 picks the channel.
    ASSERT_EQ(texels.size(), std::size_t{target_width} * target_height * 4);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        // A tolerance of 1 absorbs rounding differences between the GPU's conversion and this one.
        ASSERT_NEAR(std::to_integer<int>(texels[i]), expected[i % 4], 1) << "byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ColorClearTest,
    testing::Values(
        ClearCase{WGPUTextureFormat_BGRA8UnormSrgb, WGPUTextureFormat_Undefined, true, true},
        ClearCase{WGPUTextureFormat_RGBA8UnormSrgb, WGPUTextureFormat_Undefined, false, true},
        ClearCase{WGPUTextureFormat_RGBA8Unorm, WGPUTextureFormat_Undefined, false, false},
        // A unorm texture drawn through its sRGB view, as a surface without an sRGB format is.
        ClearCase{WGPUTextureFormat_BGRA8Unorm, WGPUTextureFormat_BGRA8UnormSrgb, true, true}));

TEST(ColorLoad, KeepsWhatTheTargetHeld) {
    const auto& gpu = gpu_context();
    const WGPUTextureDescriptor descriptor =
        texture_2d_descriptor("load target", target_width, target_height, WGPUTextureFormat_RGBA8Unorm,
                              WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    const Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));
    const TextureView view(wgpuTextureCreateView(texture.get(), nullptr));

    // The first pass clears to magenta and the second loads it; had the second pass cleared or
    // dropped the contents, the bytes would differ. 0 and 1 convert exactly to 0 and 255, so exact
    // equality is checked.
    const std::array cleared{clear_color_attachment(view.get(), {.r = 1.0, .g = 0.0, .b = 1.0, .a = 1.0})};
    const std::array loaded{load_color_attachment(view.get())};
    CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    record_pass(encoder.get(), render_pass_descriptor("clear pass", cleared));
    // Both passes share one encoder, so the load pass runs after the clear pass in the same
    // submission.
    record_pass(encoder.get(), render_pass_descriptor("load pass", loaded));
    test::submit_and_wait(gpu, std::move(encoder));
    const std::vector<std::byte> texels = test::read_texture(gpu, texture.get());

    constexpr std::array<int, 4> magenta{255, 0, 255, 255};
    for (std::size_t i = 0; i < texels.size(); ++i) {
        ASSERT_EQ(std::to_integer<int>(texels[i]), magenta[i % 4]) << "byte " << i;
    }
}

TEST(DepthClear, StoresTheClearDepth) {
    const auto& gpu = gpu_context();
    const WGPUTextureDescriptor descriptor =
        texture_2d_descriptor("depth target", 7, 3, WGPUTextureFormat_Depth32Float,
                              WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    const Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));
    const TextureView view(wgpuTextureCreateView(texture.get(), nullptr));

    const WGPURenderPassDepthStencilAttachment depth = clear_depth_attachment(view.get(), 0.25f);
    CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    // The pass has no colour attachments, only the depth one.
    record_pass(encoder.get(), render_pass_descriptor("depth pass", {}, &depth));
    test::submit_and_wait(gpu, std::move(encoder));
    const std::vector<std::byte> texels = test::read_texture(gpu, texture.get());

    std::vector<float> depths(7 * 3);
    ASSERT_EQ(texels.size(), depths.size() * sizeof(float));
    // Depth32Float stores one 4-byte float per texel, and copying into floats avoids reading the
    // bytes through a pointer of another type. 0.25 is exact in binary, so equality holds.
    std::memcpy(depths.data(), texels.data(), texels.size());
    for (const float value : depths) EXPECT_EQ(value, 0.25f);
}

}  // namespace
}  // namespace zeltra::gpu
