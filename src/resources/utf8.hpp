#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
#include <cstdint>
#include <span>

namespace zeltra {

bool is_valid_utf8(std::span<const std::uint8_t> bytes);

}  // namespace zeltra
