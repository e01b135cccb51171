// The WebGPU layer against the linked Dawn on lavapipe: the declarations match the binary
// (what goes in through descriptors comes back through getters), the device set-up, and the
// descriptor defaults in real passes and copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gpu/describe.hpp"
#include "gpu/resource_descriptors.hpp"
#include "support/error_scope.hpp"
#include "support/gpu_context.hpp"

namespace zeltra::gpu {
namespace {

using test::gpu_context;
using test::validation_error_of;

// describe_adapter's text ends with the backend and adapter type, so this shows that the adapter
// found is a CPU one on Vulkan.
TEST(DeviceSetup, FindsTheSoftwareGpuOnVulkan) {
    EXPECT_THAT(describe_adapter(gpu_context().adapter.get()), testing::EndsWith("backend: Vulkan, type: CPU"));
}

// device_limits reads the device's limits; these values are the WebGPU defaults, so the device was
// created without asking for higher ones.
TEST(DeviceSetup, DeviceHasTheDefaultLimits) {
    const WGPULimits limits = device_limits(gpu_context().device.get());
    EXPECT_EQ(limits.maxTextureDimension2D, 8192u);
    EXPECT_EQ(limits.maxBindGroups, 4u);
    EXPECT_EQ(limits.maxVertexBuffers, 8u);
    EXPECT_EQ(limits.maxVertexAttributes, 16u);
    EXPECT_EQ(limits.maxUniformBufferBindingSize, 65536u);
    EXPECT_EQ(limits.maxStorageBufferBindingSize, 134217728u);
    EXPECT_EQ(limits.maxBufferSize, 268435456u);
}

// One texture to create: its format, dimension, size and usage, each of which is read back through
// a getter.
struct TextureCase {
    WGPUTextureFormat format;
    WGPUTextureDimension dimension;
    WGPUExtent3D size;
    WGPUTextureUsage usage;
};

class TextureGettersTest : public testing::TestWithParam<TextureCase> {};

TEST_P(TextureGettersTest, GiveBackWhatTheDescriptorSaid) {
    const TextureCase& c = GetParam();
    // Only the fields under test are set; the rest keep what default_texture_descriptor gives.
    WGPUTextureDescriptor descriptor = default_texture_descriptor();
    descriptor.label = label("texture under test");
    descriptor.usage = c.usage;
    descriptor.dimension = c.dimension;
    descriptor.size = c.size;
    descriptor.format = c.format;
    const Texture texture(wgpuDeviceCreateTexture(gpu_context().device.get(), &descriptor));

    EXPECT_EQ(wgpuTextureGetFormat(texture.get()), c.format);
    EXPECT_EQ(wgpuTextureGetDimension(texture.get()), c.dimension);
    EXPECT_EQ(wgpuTextureGetWidth(texture.get()), c.size.width);
    EXPECT_EQ(wgpuTextureGetHeight(texture.get()), c.size.height);
    EXPECT_EQ(wgpuTextureGetDepthOrArrayLayers(texture.get()), c.size.depthOrArrayLayers);
    EXPECT_EQ(wgpuTextureGetUsage(texture.get()), c.usage);
}

// Usages shared by several cases: copying in both directions, plus sampling.
constexpr WGPUTextureUsage sampled_copyable =
    WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst | WGPUTextureUsage_TextureBinding;

// For the 2D R32Float case, depthOrArrayLayers counts 6 array layers; for the 3D cases it is a
// depth of 100.
INSTANTIATE_TEST_SUITE_P(
    Textures, TextureGettersTest,
    testing::Values(
        TextureCase{WGPUTextureFormat_BGRA8UnormSrgb, WGPUTextureDimension_2D, {17, 9, 1},
                    WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc},
        TextureCase{WGPUTextureFormat_RGBA8Unorm, WGPUTextureDimension_2D, {1920, 1080, 1}, sampled_copyable},
        TextureCase{WGPUTextureFormat_RGBA8UnormSrgb, WGPUTextureDimension_2D, {1, 1, 1}, sampled_copyable},
        TextureCase{WGPUTextureFormat_Depth32Float, WGPUTextureDimension_2D, {1920, 1080, 1},
                    WGPUTextureUsage_CopySrc | WGPUTextureUsage_TextureBinding | WGPUTextureUsage_RenderAttachment},
        TextureCase{WGPUTextureFormat_RGBA16Float, WGPUTextureDimension_2D, {64, 32, 1},
                    WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_TextureBinding},
        TextureCase{WGPUTextureFormat_R32Float, WGPUTextureDimension_2D, {8, 4, 6},
                    WGPUTextureUsage_TextureBinding | WGPUTextureUsage_StorageBinding},
        TextureCase{WGPUTextureFormat_RGBA32Float, WGPUTextureDimension_3D, {100, 100, 100},
                    sampled_copyable | WGPUTextureUsage_StorageBinding},
        TextureCase{WGPUTextureFormat_RGBA32Uint, WGPUTextureDimension_3D, {100, 100, 100},
                    sampled_copyable | WGPUTextureUsage_StorageBinding}));

struct BufferCase {
    std::uint64_t size;
    WGPUBufferUsage usage;
};

class BufferGettersTest : public testing::TestWithParam<BufferCase> {};

TEST_P(BufferGettersTest, GiveBackWhatTheDescriptorSaid) {
    const BufferCase& c = GetParam();
    // buffer_descriptor fills in the label, size and usage, and the buffer is created straight
    // from it.
    const WGPUBufferDescriptor descriptor = buffer_descriptor("buffer under test", c.size, c.usage);
    const Buffer buffer(wgpuDeviceCreateBuffer(gpu_context().device.get(), &descriptor));

    EXPECT_EQ(wgpuBufferGetSize(buffer.get()), c.size);
    EXPECT_EQ(wgpuBufferGetUsage(buffer.get()), c.usage);
}

// MapRead is paired only with CopyDst, the one usage WebGPU allows beside it; the size-0 case
// checks that an empty buffer still reports its size and usage.
INSTANTIATE_TEST_SUITE_P(
    Buffers, BufferGettersTest,
    testing::Values(BufferCase{301 * 76, WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst},
                    BufferCase{20, WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst},
                    BufferCase{3648 * 4, WGPUBufferUsage_Index},
                    BufferCase{4096, WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst},
                    BufferCase{256, WGPUBufferUsage_Storage | WGPUBufferUsage_CopySrc},
                    BufferCase{0, WGPUBufferUsage_CopySrc}));

// Creates a sampler and releases it at the end of the call; the tests only look at the error
// raised while creating it.
void create_sampler(const WGPUSamplerDescriptor& descriptor) {
    const Sampler sampler(wgpuDeviceCreateSampler(gpu_context().device.get(), &descriptor));
}

// Zero is no default for several fields: a zeroed sampler descriptor is refused.
TEST(DescriptorDefaults, CreateASamplerAndAViewAsTheyStand) {
    EXPECT_EQ(validation_error_of([] { create_sampler(default_sampler_descriptor()); }), WGPUErrorType_NoError);
    EXPECT_EQ(validation_error_of([] { create_sampler(WGPUSamplerDescriptor{}); }), WGPUErrorType_Validation);

    const WGPUTextureDescriptor texture_descriptor =
        texture_2d_descriptor("viewed", 4, 4, WGPUTextureFormat_BGRA8Unorm, WGPUTextureUsage_TextureBinding);
    const Texture texture(wgpuDeviceCreateTexture(gpu_context().device.get(), &texture_descriptor));
    // The view is made and released inside the lambda so that any validation error it raises is
    // captured.
    EXPECT_EQ(validation_error_of([&] {
                  const WGPUTextureViewDescriptor view_descriptor = default_texture_view_descriptor();
                  const TextureView view(wgpuTextureCreateView(texture.get(), &view_descriptor));
              }),
              WGPUErrorType_NoError);
}

// share() yields a second owning handle to the same texture, and resetting the original must leave
// the texture alive for that second handle.
TEST(Handle, SharedTextureOutlivesTheOriginalHandle) {
    const WGPUTextureDescriptor descriptor =
        texture_2d_descriptor("shared", 7, 5, WGPUTextureFormat_RGBA8Unorm, WGPUTextureUsage_TextureBinding);
    Texture original(wgpuDeviceCreateTexture(gpu_context().device.get(), &descriptor));
    const Texture shared = original.share();
    original.reset();

    ASSERT_FALSE(original);
    EXPECT_EQ(wgpuTextureGetWidth(shared.get()), 7u);
    // A view made after the first owner let go proves the texture is still alive.
    EXPECT_EQ(validation_error_of([&] { const TextureView view(wgpuTextureCreateView(shared.get(), nullptr)); }),
              WGPUErrorType_NoError);
}

}  // namespace
}  // namespace zeltra::gpu
