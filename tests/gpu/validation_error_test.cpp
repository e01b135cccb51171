// Validation errors end the process with Dawn's message instead of being logged and ignored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gpu/copy_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra::gpu {
namespace {

using test::gpu_context;

void create_texture_of_width_zero() {
    const WGPUTextureDescriptor descriptor = texture_2d_descriptor(
        "zero-width texture", 0, 4, WGPUTextureFormat_RGBA8Unorm, WGPUTextureUsage_TextureBinding);
    const Texture texture(wgpuDeviceCreateTexture(gpu_context().device.get(), &descriptor));
}

void copy_with_unaligned_rows() {
    const auto& gpu = gpu_context();
    const WGPUTextureDescriptor texture_descriptor =
        texture_2d_descriptor("copy source", 3, 2, WGPUTextureFormat_RGBA8Unorm, WGPUTextureUsage_CopySrc);
    const Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &texture_descriptor));
    const WGPUBufferDescriptor buffer_descriptor_ =
        buffer_descriptor("copy destination", 1024, WGPUBufferUsage_CopyDst);
    const Buffer buffer(wgpuDeviceCreateBuffer(gpu.device.get(), &buffer_descriptor_));

    const WGPUTexelCopyTextureInfo source = texel_copy_texture(texture.get());
    const WGPUTexelCopyBufferInfo destination = texel_copy_buffer(buffer.get(), texel_copy_buffer_layout(12, 2));
    const WGPUExtent3D extent{.width = 3, .height = 2, .depthOrArrayLayers = 1};
    CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    wgpuCommandEncoderCopyTextureToBuffer(encoder.get(), &source, &destination, &extent);
    test::submit_and_wait(gpu, std::move(encoder));
}

struct InvalidCase {
    const char* name;
    std::function<void()> run;
    std::string detail;  // a part of Dawn's message, which may span lines
};

class ValidationErrorDeathTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(ValidationErrorDeathTest, StopsTheProcessWithDawnsMessage) {
    // Dawn runs threads of its own, which a forked child would lack.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Substrings rather than one regular expression: on Windows GoogleTest's own regular
    // expressions match no line break with ".".
    EXPECT_EXIT(GetParam().run(), testing::ExitedWithCode(EXIT_FAILURE),
                testing::AllOf(testing::HasSubstr("fatal error: WebGPU validation error: "),
                               testing::HasSubstr(GetParam().detail)));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ValidationErrorDeathTest,
    testing::Values(InvalidCase{"ZeroSizedTexture", create_texture_of_width_zero, "zero-width texture"},
                    InvalidCase{"UnalignedCopyRows", copy_with_unaligned_rows, "bytesPerRow"}),
    [](const testing::TestParamInfo<InvalidCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zeltra::gpu
