#include "resources/utf8.hpp"

namespace zeltra {

namespace {

bool is_continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence that `lead` starts and the allowed range of its second byte, which is
// where overlong forms, surrogates and code points past U+10FFFF are ruled out.
struct SequenceRule {
    std::size_t length;
    std::uint8_t second_min;
    std::uint8_t second_max;
};

SequenceRule rule_for(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

bool is_valid_utf8(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::uint8_t lead = bytes[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const auto rule = rule_for(lead);
        if (rule.length == 0 || bytes.size() - at < rule.length) return false;
        if (bytes[at + 1] < rule.second_min || bytes[at + 1] > rule.second_max) return false;
        for (std::size_t k = 2; k < rule.length; ++k) {
            if (!is_continuation(bytes[at + k])) return false;
        }
        at += rule.length;
    }
    return true;
}

}  // namespace zeltra
