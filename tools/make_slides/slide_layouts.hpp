#pragma once
// Draws one slide of the table onto a canvas in its layout.
#include "make_slides/canvas.hpp"
#include "make_slides/slide_content.hpp"
#include "make_slides/type/type_styles.hpp"

namespace zeltra::slides {

Canvas draw_slide(const SlideContent& slide, const TypeStyles& styles);

}  // namespace zeltra::slides
