#pragma once
// An image decoded to 8-bit RGBA: rows top to bottom, each row left to right, no padding.
#include <cstdint>
#include <vector>

namespace zeltra {

struct DecodedImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // 4 x width x height bytes
};

}  // namespace zeltra
