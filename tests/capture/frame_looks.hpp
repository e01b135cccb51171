#pragma once
// What a frame of the show at the render size must look like, checked on its pixels:
//
//   expect_frame_looks(frame.rgba, FrameLook::Slide, 7, params);  // slide 7 through the final pass
//
// A slide is compared with its embedded picture as the final pass shows it with the frame's
// parameters (the beat's blur and the brightness offset), byte for byte where neither applies.
// The slides beside the effects are greyscale, so an effect's mark is any coloured pixel: all
// of them must lie in the copy the effect is drawn into, in the effect's own colours. The
// smoke is black but where its beams light it, each beam in its own colour.
#include <cstdint>
#include <vector>

#include "demo/frame/shader_params.hpp"

namespace zeltra::test {

enum class FrameLook {
    Slide,
    DiscsLeft,   // rainbow discs in the left copy
    BoltsRight,  // red and blue bolts in the right copy
    OceanLeft,   // sea and sky in the left copy
    SmokeOneBeam,
    SmokeTwoBeams,
    SmokeThreeBeams,
    SmokeFourBeams,
};

// `slide` is the row's slide (its backdrop for an effect); `params` the final pass's.
void expect_frame_looks(const std::vector<std::uint8_t>& rgba, FrameLook look, std::uint32_t slide,
                        const ShaderParams& params);

// The embedded slide `index`, decoded to 8-bit RGBA.
std::vector<std::uint8_t> embedded_slide(std::uint32_t index);

// A slide as the final pass shows it alone: the radial blur of `params.x2` about the centre
// (nine bilinear taps in linear light) and the offset `params.x`, to 8-bit sRGB.
std::vector<std::uint8_t> slide_through_final_pass(const std::vector<std::uint8_t>& slide, const ShaderParams& params);

}  // namespace zeltra::test
