/*
 * Checks that buffer_size_for_contents rounds a byte length up to the next multiple of 4: 0 stays
 * 0, 5 becomes 8, 77 becomes 80, and 0x1'0000'0001 becomes 0x1'0000'0004, so lengths past 32 bits
 * are not cut short.
 */
#include "gpu/buffer_with_contents.hpp"

#include <gtest/gtest.h>

namespace zeltra::gpu {
namespace {

struct SizeCase {
    std::size_t content_length;
    std::uint64_t expected_size;
};

class BufferSizeForContentsTest : public testing::TestWithParam<SizeCase> {};

TEST_P(BufferSizeForContentsTest, RoundsUpToFourBytes) {
    EXPECT_EQ(buffer_size_for_contents(GetParam().content_length), GetParam().expected_size);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BufferSizeForContentsTest,
                         testing::Values(SizeCase{0, 0}, SizeCase{1, 4}, SizeCase{3, 4}, SizeCase{4, 4},
                                         SizeCase{5, 8}, SizeCase{8, 8}, SizeCase{77, 80},
                                         SizeCase{0x1'0000'0001, 0x1'0000'0004}));

}  // namespace
}  // namespace zeltra::gpu
