#pragma once
// Slide indices that the timeline's parameters name, checked before any use.
#include <cstddef>
#include <cstdint>

namespace zeltra {

// `index`, or a fatal stop naming it when there is no such slide.
std::size_t checked_slide_index(std::uint64_t index, std::size_t slide_count);

// The composite pass's second slide for parameter p: max(p - 1, 7), on unsigned 64-bit
// values, so a parameter of 0 wraps to an index no show has.
std::uint64_t second_slide_index(std::uint32_t param);

}  // namespace zeltra
