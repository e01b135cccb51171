/*
 * Checks on a real device that wrap_render_texture keeps the texture it is given and adds a view a
 * render pass can clear into. Then compares the sampler descriptors of the two texture producers,
 * on the fields they share and those where they differ, and checks the image texture descriptor.
 */
#include "texture/render_texture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "gpu/pass_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "support/error_scope.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "texture/texture_descriptors.hpp"

namespace zeltra {
namespace {

TEST(RenderTexture, BundleHoldsTheGivenTextureAndAViewThatRendersIntoIt) {
    const auto& gpu = test::gpu_context();
    const auto descriptor = gpu::texture_2d_descriptor("target", 4, 2, WGPUTextureFormat_RGBA8Unorm,
                                                       WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    gpu::Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));
    // The handle is saved before the texture is moved into the bundle, so the bundle can be
    // compared against it and the texture read back afterwards.
    const WGPUTexture raw = texture.get();

    std::optional<TextureBundle> made;
    EXPECT_EQ(test::validation_error_of([&] { made.emplace(wrap_render_texture(gpu.device.get(), std::move(texture))); }),
              WGPUErrorType_NoError)
        << "the view and the sampler are made as Dawn accepts them";
    const TextureBundle& bundle = *made;
    EXPECT_EQ(bundle.texture.get(), raw);

    // Clearing through the view must land in the bundle's texture.
    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    // The pass has no draws, so only the attachment's clear can write the texture. (1, 0, 1, 0) in
    // RGBA8Unorm is stored as the bytes 255, 0, 255, 0.
    const std::array attachments = {
        gpu::clear_color_attachment(bundle.view.get(), WGPUColor{.r = 1.0, .g = 0.0, .b = 1.0, .a = 0.0})};
    const auto pass_descriptor = gpu::render_pass_descriptor("clear", attachments);
    gpu::RenderPassEncoder pass(wgpuCommandEncoderBeginRenderPass(encoder.get(), &pass_descriptor));
    wgpuRenderPassEncoderEnd(pass.get());
    test::submit_and_wait(gpu, std::move(encoder));

    const auto texels = test::read_texture(gpu, raw);
    // 4 x 2 texels of 4 bytes each make 32 bytes.
    ASSERT_EQ(texels.size(), 4u * 4u * 2u);
    for (std::size_t at = 0; at < texels.size(); at += 4) {
        EXPECT_EQ(texels[at], std::byte{255});
        EXPECT_EQ(texels[at + 1], std::byte{0});
        EXPECT_EQ(texels[at + 2], std::byte{255});
        EXPECT_EQ(texels[at + 3], std::byte{0});
    }
}

// Where the two producers' samplers differ, and the image texture's usage.
TEST(TextureDescriptors, SamplersAndImageTexture) {
    const auto image = image_sampler_descriptor(WGPUAddressMode_Repeat, WGPUAddressMode_MirrorRepeat);
    EXPECT_EQ(image.addressModeU, WGPUAddressMode_Repeat);
    EXPECT_EQ(image.addressModeV, WGPUAddressMode_MirrorRepeat);
    // W is not among the arguments and stays ClampToEdge.
    EXPECT_EQ(image.addressModeW, WGPUAddressMode_ClampToEdge);
    EXPECT_EQ(image.mipmapFilter, WGPUMipmapFilterMode_Nearest);

    // The render texture sampler takes no arguments and clamps on every axis.
    const auto render = render_texture_sampler_descriptor();
    for (const auto mode : {render.addressModeU, render.addressModeV, render.addressModeW}) {
        EXPECT_EQ(mode, WGPUAddressMode_ClampToEdge);
    }
    EXPECT_EQ(render.mipmapFilter, WGPUMipmapFilterMode_Linear);

    // Fields both descriptors must have in common.
    for (const auto& sampler : {image, render}) {
        EXPECT_EQ(sampler.label.data, nullptr);
        EXPECT_EQ(sampler.magFilter, WGPUFilterMode_Linear);
        EXPECT_EQ(sampler.minFilter, WGPUFilterMode_Linear);
        EXPECT_EQ(sampler.lodMinClamp, 0.0f);
        EXPECT_EQ(sampler.lodMaxClamp, 32.0f);
        EXPECT_EQ(sampler.compare, WGPUCompareFunction_Undefined);
        EXPECT_EQ(sampler.maxAnisotropy, 1);
    }

    const auto texture = image_texture_descriptor("slides/0.png", 1920, 1080, WGPUTextureFormat_BGRA8Unorm);
    EXPECT_EQ(texture.usage, 0x07u);
    EXPECT_EQ(texture.mipLevelCount, 1u);
    EXPECT_EQ(texture.sampleCount, 1u);
    EXPECT_EQ(texture.viewFormatCount, 0u);
    // The label is a string view with an explicit length, so the comparison uses its data and
    // length rather than relying on a terminator.
    EXPECT_EQ(std::string_view(texture.label.data, texture.label.length), "slides/0.png");
}

}  // namespace
}  // namespace zeltra
