/*
 * Turns timeline parameters into slide indices, and stops the program on any index at or past the
 * slide count.
 */
#include "demo/timeline/slide_index.hpp"

#include <algorithm>
#include <string>

#include "base/fatal.hpp"

namespace zeltra {

std::size_t checked_slide_index(std::uint64_t index, std::size_t slide_count) {
    if (index >= slide_count) {
        fatal_stop("index out of range: slide " + std::to_string(index) + " of " + std::to_string(slide_count));
    }
    return static_cast<std::size_t>(index);
}

std::uint64_t second_slide_index(std::uint32_t param) {
    // For example, parameter 10 gives 9, while parameters 1 through 8 all give 7.
    return std::max<std::uint64_t>(std::uint64_t{param} - 1, 7);
}

}  // namespace zeltra
