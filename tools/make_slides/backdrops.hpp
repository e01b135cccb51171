#pragma once
// Procedural grounds: a gradient, soft coloured light, faint rings and a vignette.
#include "make_slides/canvas.hpp"
#include "make_slides/shapes.hpp"
#include "make_slides/slide_content.hpp"

namespace zeltra::slides {

// An opaque ground in the slide's mood with its motif; with an effect side it also frames the
// place where the scene's picture will sit and keeps that side dark and quiet.
Canvas make_backdrop(const SlideContent& slide);

// The rectangle the running scene covers on this side (none for EffectSide::None).
Rect effect_rect(EffectSide side);

}  // namespace zeltra::slides
