#pragma once
// What a frame of the show at the render size must look like, checked on its pixels against
// what the test states, never against the program's own values:
//
//   expect_frame_looks({frame.rgba, frame_before, seconds, "row 8 at step 272"},
//                      {.look = FrameLook::Slide, .slide = "slides/05.jpg"});
//
// A slide is compared with its picture under assets/ as the final pass shows it with the
// stated blur and brightness; a blank row with its cleared picture, which draws nothing over
// the frame before unless the blur makes it opaque. When the picture does not match, the
// message names the slide the frame is nearest to. An effect's slides are greyscale, so its
// mark is any coloured pixel: all of them must lie in the rectangle of the copy the effect is
// drawn into, in the effect's own colours, and outside that rectangle the frame is the
// backdrop slide. The smoke is dark but along its beams' axes, each beam lit in its own colour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::test {

enum class FrameLook {
    Slide,
    Blank,
    DiscsLeft,   // rainbow discs in the left copy
    BoltsRight,  // red and blue bolts in the right copy
    OceanLeft,   // sea and sky in the left copy
    Smoke,
};

struct ExpectedFrame {
    FrameLook look;
    const char* slide = nullptr;  // under assets/: the slide shown, or the effect's backdrop
    float brightness = 0.0f;      // the final pass's offset
    float blur = 0.0f;            // the final pass's radial blur
    std::size_t beams = 0;        // in the smoke
};

struct ShownFrame {
    const std::vector<std::uint8_t>& rgba;
    // The frame the final pass drew over, the same size; empty if nothing was drawn before.
    const std::vector<std::uint8_t>& beneath;
    double seconds;     // the show's time, which places the smoke's camera and beams
    std::string where;  // begins every failure message: which row and step
};

void expect_frame_looks(const ShownFrame& frame, const ExpectedFrame& expected);

}  // namespace zeltra::test
