#pragma once
// Draws one slide of the table onto a canvas in its layout.
#include "make_slides/canvas.hpp"
#include "make_slides/font.hpp"
#include "make_slides/slide_content.hpp"

namespace zeltra::slides {

Canvas draw_slide(const SlideContent& slide, FontSet& fonts);

}  // namespace zeltra::slides
