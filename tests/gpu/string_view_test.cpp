/*
 * Checks that to_string_view reads a WGPUStringView that is null, counted or ended by WGPU_STRLEN,
 * and that label keeps the caller's own pointer and length.
 */
#include "gpu/string_view.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace zeltra::gpu {
namespace {

struct MessageCase {
    WGPUStringView view;
    std::string_view expected;
};

class ToStringViewTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ToStringViewTest, ReadsTheMessage) { EXPECT_EQ(to_string_view(GetParam().view), GetParam().expected); }

// A null pointer gives an empty view whatever its length, and a length of 7 reads only "counted"
// from the longer literal, so the count wins over the terminator.
INSTANTIATE_TEST_SUITE_P(Views, ToStringViewTest,
                         testing::Values(MessageCase{{nullptr, WGPU_STRLEN}, ""},
                                         MessageCase{{nullptr, 0}, ""},
                                         MessageCase{{"terminated", WGPU_STRLEN}, "terminated"},
                                         MessageCase{{"counted, not terminated", 7}, "counted"},
                                         MessageCase{{"empty", 0}, ""}));

TEST(Label, KeepsTheTextAndItsLengthWithoutATerminator) {
    constexpr std::string_view text = "Camera BufferXYZ";
    // substr(0, 13) leaves "XYZ" right after the label with no terminator between, so only the
    // length can mark where it ends.
    const WGPUStringView view = label(text.substr(0, 13));
    EXPECT_EQ(view.data, text.data());
    EXPECT_EQ(view.length, 13u);
    EXPECT_EQ(to_string_view(view), "Camera Buffer");
}

}  // namespace
}  // namespace zeltra::gpu
