#pragma once
// The committed module, read once per test program.
#include <string>
#include <vector>

#include "music/xm_file_reader.hpp"

namespace zeltra::testing {

inline const std::vector<std::uint8_t>& music_bytes() {
    static const std::vector<std::uint8_t> bytes = read_bytes(std::string(ZELTRA_SOURCE_DIR) + "/assets/music.xm");
    return bytes;
}

}  // namespace zeltra::testing
