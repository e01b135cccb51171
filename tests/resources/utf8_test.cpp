#include "resources/utf8.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace zeltra {
namespace {

struct Utf8Case {
    std::string_view bytes;
    bool valid;
};

class Utf8Validation : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validation, AcceptsOnlyWellFormedText) {
    const auto bytes = GetParam().bytes;
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(is_valid_utf8(span), GetParam().valid) << testing::PrintToString(bytes);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Validation, testing::Values(
    Utf8Case{""sv, true},
    Utf8Case{"v 0 0 1\n\0"sv, true},
    Utf8Case{"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"sv, true},  // e acute, euro sign, an emoji
    Utf8Case{"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"sv, true},  // around the surrogates; U+10FFFF
    Utf8Case{"\x80"sv, false},                  // stray continuation byte
    Utf8Case{"\xC0\xAF"sv, false},              // overlong "/"
    Utf8Case{"\xE0\x9F\xBF"sv, false},          // overlong three-byte form
    Utf8Case{"\xF0\x8F\xBF\xBF"sv, false},      // overlong four-byte form
    Utf8Case{"\xED\xA0\x80"sv, false},          // surrogate U+D800
    Utf8Case{"\xF4\x90\x80\x80"sv, false},      // past U+10FFFF
    Utf8Case{"\xF5\x80\x80\x80"sv, false},
    Utf8Case{"abc\xE2\x82"sv, false},           // cut off at the end
    Utf8Case{"\xE2\x28\xA1"sv, false},          // bad continuation
    Utf8Case{"\xFF\xD8\xFF\xE0"sv, false}));    // a JPEG's first bytes

}  // namespace
}  // namespace zeltra
