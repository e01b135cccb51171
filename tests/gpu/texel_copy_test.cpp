// Texels written with the copy descriptor helpers come back unchanged through the test
// read-back, whatever the row padding, dimension and layer count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gpu/copy_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra::gpu {
namespace {

// One texture to fill: its format, dimension and extent, where depthOrArrayLayers is the depth of
// a 3D texture or the layer count of a 2D one.
struct CopyCase {
    WGPUTextureFormat format;
    WGPUTextureDimension dimension;
    WGPUExtent3D size;
};

class TexelCopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(TexelCopyTest, WrittenTexelsReadBackUnchanged) {
    const CopyCase& c = GetParam();
    const auto& gpu = test::gpu_context();
    WGPUTextureDescriptor descriptor = default_texture_descriptor();
    descriptor.usage = WGPUTextureUsage_CopyDst | WGPUTextureUsage_CopySrc;
    descriptor.dimension = c.dimension;
    descriptor.size = c.size;
    descriptor.format = c.format;
    const Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));

    // Rows are tightly packed: with 4-byte texels at width 13 a row is 13 x 4 = 52 bytes, not a
    // multiple of 256, so the source rows carry no padding.
    const std::uint32_t row_size = c.size.width * test::bytes_per_texel(c.format);
    std::vector<std::byte> texels(std::size_t{row_size} * c.size.height * c.size.depthOrArrayLayers);
    // A byte pattern that changes along each row and from row to row, so texels that land in the
    // wrong place would almost surely read back different.
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::byte>((i * 7 + i / 251) % 253);
    const WGPUTexelCopyTextureInfo destination = texel_copy_texture(texture.get());
    // Queue writes accept rows of any byte length, unlike copies between buffers and textures,
    // which need bytesPerRow aligned to 256.
    const WGPUTexelCopyBufferLayout layout = texel_copy_buffer_layout(row_size, c.size.height);
    wgpuQueueWriteTexture(gpu.queue.get(), &destination, texels.data(), texels.size(), &layout, &c.size);

    EXPECT_EQ(test::read_texture(gpu, texture.get()), texels);
}

// The cases cover widths whose rows are not 256-byte aligned (13, 65 and 5 texels), a single
// texel, a 3D texture of depth 2 and a 2D array of 3 layers.
INSTANTIATE_TEST_SUITE_P(
    Textures, TexelCopyTest,
    testing::Values(CopyCase{WGPUTextureFormat_RGBA8Unorm, WGPUTextureDimension_2D, {13, 7, 1}},
                    CopyCase{WGPUTextureFormat_BGRA8UnormSrgb, WGPUTextureDimension_2D, {1, 1, 1}},
                    CopyCase{WGPUTextureFormat_R32Float, WGPUTextureDimension_2D, {65, 3, 1}},
                    CopyCase{WGPUTextureFormat_RGBA16Float, WGPUTextureDimension_2D, {32, 2, 1}},
                    CopyCase{WGPUTextureFormat_RGBA32Float, WGPUTextureDimension_3D, {5, 3, 2}},
                    CopyCase{WGPUTextureFormat_RGBA32Uint, WGPUTextureDimension_2D, {3, 2, 3}}));

}  // namespace
}  // namespace zeltra::gpu
