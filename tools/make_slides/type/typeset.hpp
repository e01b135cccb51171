#pragma once
// Places lines of type by alignment and refuses any line that would leave its box: a slide
// never ships with clipped or overflowing text.
#include <string_view>

#include "make_slides/type/text.hpp"

namespace zeltra::slides {

enum class Align { Left, Centre, Right };

// Draws `text` with its pen anchored at `anchor_x` (its left end, centre or right end by
// `align`) and its baseline at `baseline`; stops the generator if any pixel falls outside
// `allowed`. Returns the inked box.
Rect place_line(Mask& mask, const TextStyle& style, std::u32string_view text, Align align, float anchor_x,
                float baseline, const Rect& allowed);

}  // namespace zeltra::slides
