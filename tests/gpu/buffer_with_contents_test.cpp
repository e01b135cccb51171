/*
 * Creates buffers through create_buffer_with_contents on the shared test device and checks that
 * the size is the length rounded up to four bytes. A read-back must return the contents followed
 * by zero bytes. Empty contents must give a buffer of size zero, which is then copied from in a
 * submitted command so that any validation error the queue raises is caught.
 */
#include "gpu/buffer_with_contents.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/error_scope.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra::gpu {
namespace {

using test::gpu_context;

struct ContentsCase {
    std::size_t length;
    std::uint64_t expected_size;
};

class BufferWithContentsTest : public testing::TestWithParam<ContentsCase> {};

TEST_P(BufferWithContentsTest, HoldsTheContentsThenZeroPadding) {
    const ContentsCase& c = GetParam();
    std::vector<std::byte> contents(c.length);
    // Each byte is 0xA0 plus its index, so a shifted or shortened copy shows up; the value wraps
    // past 0xFF in the 228-byte case, which does not matter because only equality is checked.
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<std::byte>(0xA0 + i);

    const Buffer buffer = create_buffer_with_contents(gpu_context().device.get(), "contents", contents,
                                                      WGPUBufferUsage_Vertex | WGPUBufferUsage_CopySrc);

    ASSERT_EQ(wgpuBufferGetSize(buffer.get()), c.expected_size);
    std::vector<std::byte> expected = contents;
    // Pads the expectation to the buffer's size: 5 bytes become 8, with the last three zero.
    expected.resize(c.expected_size, std::byte{0});
    EXPECT_EQ(test::read_buffer(gpu_context(), buffer.get(), 0, c.expected_size), expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BufferWithContentsTest,
                         testing::Values(ContentsCase{1, 4}, ContentsCase{5, 8}, ContentsCase{8, 8},
                                         ContentsCase{76 * 3, 76 * 3}));

// The queue refuses a submission that uses a buffer still mapped, so a clean submit shows the
// empty buffer was left unmapped.
TEST(BufferWithContents, EmptyContentsGiveAnUnmappedBufferOfSizeZero) {
    const auto& gpu = gpu_context();
    const Buffer empty = create_buffer_with_contents(gpu.device.get(), "empty", {}, WGPUBufferUsage_CopySrc);
    ASSERT_EQ(wgpuBufferGetSize(empty.get()), 0u);

    const Buffer target = create_buffer_with_contents(gpu.device.get(), "target", std::vector<std::byte>(4),
                                                      WGPUBufferUsage_CopyDst);
    CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    wgpuCommandEncoderCopyBufferToBuffer(encoder.get(), empty.get(), 0, target.get(), 0, 0);
    const CommandBuffer commands(wgpuCommandEncoderFinish(encoder.get(), nullptr));
    // wgpuQueueSubmit takes an array of command buffers, so the handle is held in a local whose
    // address can be passed.
    const WGPUCommandBuffer submitted = commands.get();
    EXPECT_EQ(test::validation_error_of([&] { wgpuQueueSubmit(gpu.queue.get(), 1, &submitted); }),
              WGPUErrorType_NoError);
}

}  // namespace
}  // namespace zeltra::gpu
