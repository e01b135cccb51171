#pragma once
// Pictures read from the source tree itself, not through what the program embedded, so a test
// can hold the program's pictures against files it names:
//
//   source_picture("assets/slides/05.jpg");  // 8-bit RGBA, or a test failure and nothing
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::test {

std::vector<std::uint8_t> source_picture(const std::string& relative_path);

}  // namespace zeltra::test
