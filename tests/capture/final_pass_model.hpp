#pragma once
// A picture as the final pass shows it with no transition running, worked out on the CPU from
// the pass's figures rather than the program's code:
//
//   const auto shown = through_final_pass(slide, {.blur = 0.02f}, frame_before);
//
// Nine taps scaled about the centre by 1 + i x blur, brightened by 1 + blur, at alpha 1 (without
// blur one plain sample, its alpha as stored); the brightness added to all four channels; the
// whole blended by its alpha over the frame drawn before, in linear light.
#include <cstdint>
#include <vector>

namespace zeltra::test {

struct FinalPassValues {
    float blur = 0.0f;        // the radial blur
    float brightness = 0.0f;  // the offset added to every channel
};

// `picture` and `beneath` are 8-bit RGBA at the render size; an empty `beneath` is a frame
// nothing was drawn on before, black.
std::vector<std::uint8_t> through_final_pass(const std::vector<std::uint8_t>& picture, FinalPassValues values,
                                             const std::vector<std::uint8_t>& beneath);

}  // namespace zeltra::test
