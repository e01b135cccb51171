#pragma once
// The program's icon: the title's Z, lit from behind as on the first slide, on a night-blue
// tile with rounded corners.
#include <cstdint>
#include <vector>

#include "make_slides/type/type_styles.hpp"

namespace zeltra::icon {

// The icon drawn at `size` x `size` pixels, as straight-alpha RGBA bytes. Each size is drawn
// afresh, so small sizes keep a crisp letter.
std::vector<std::uint8_t> draw_icon(int size, const slides::TypeStyles& styles);

}  // namespace zeltra::icon
