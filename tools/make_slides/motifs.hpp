#pragma once
// Background motifs: each draws quietly behind the type, in the slide's accent colour.
#include "make_slides/canvas.hpp"
#include "make_slides/slide_content.hpp"

namespace zeltra::slides {

void add_motif(Canvas& canvas, Motif motif, EffectSide effect_side, Colour accent);

}  // namespace zeltra::slides
