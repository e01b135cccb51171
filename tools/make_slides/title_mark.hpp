#pragma once
// The show's first picture: the title alone on transparency.
#include <string_view>

#include "make_slides/canvas.hpp"
#include "make_slides/type/type_styles.hpp"

namespace zeltra::slides {

Canvas draw_title_mark(std::u32string_view title, const TypeStyles& styles);

}  // namespace zeltra::slides
