#pragma once
// What a frame of the show at the render size must look like, checked on its pixels against
// what the test states, never against the program's own values:
//
//   expect_frame_looks(frame.rgba, {FrameLook::Slide, "slides/05.jpg"}, seconds);
//
// A slide is compared with its picture under assets/ as the final pass shows it with the
// stated blur and brightness. An effect's slides are greyscale, so its mark is any coloured
// pixel: all of them must lie in the rectangle of the copy the effect is drawn into, in the
// effect's own colours, and outside that rectangle the frame is the backdrop slide. The smoke
// is dark but along its beams' axes, each beam lit in its own colour.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltra::test {

enum class FrameLook {
    Slide,
    DiscsLeft,   // rainbow discs in the left copy
    BoltsRight,  // red and blue bolts in the right copy
    OceanLeft,   // sea and sky in the left copy
    Smoke,
};

struct ExpectedFrame {
    FrameLook look;
    const char* slide = nullptr;  // under assets/: the slide shown, or the effect's backdrop
    float brightness = 0.0f;      // the final pass's offset, over a frame nothing was drawn on before
    float blur = 0.0f;            // the final pass's radial blur
    std::size_t beams = 0;        // in the smoke
};

// `seconds`: the show's time of the frame, which places the smoke's camera and beams.
void expect_frame_looks(const std::vector<std::uint8_t>& rgba, const ExpectedFrame& expected, double seconds);

}  // namespace zeltra::test
