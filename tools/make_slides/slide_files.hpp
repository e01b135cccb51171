#pragma once
// Draws every slide of the table and writes it in its file format.
#include <string>
#include <vector>

namespace zeltra::slides {

// Writes the 24 slides into `directory` (which must exist) and returns their paths in
// table order.
std::vector<std::string> write_slides(const std::string& directory);

}  // namespace zeltra::slides
