#pragma once
// Frames of the show kept as PNGs in reference_frames/, rendered on lavapipe by zeltra_capture
// at 10 steps a second and named by their step, so that a change that alters one of these
// pictures fails, however it was meant:
//
//   expect_matches_reference(frame.rgba, 1060);  // against reference_frames/001060.png
//
// A frame may differ from its reference by 1/255 on a channel, no more. One that differs is
// written beside the test's other files, and the message says where.
#include <array>
#include <cstdint>
#include <vector>

namespace zeltra::test {

// The bolts at 57 s, the smoke at 101 to 140 s: the scenes whose shaders cost the most.
inline constexpr std::array<std::uint64_t, 6> REFERENCE_STEPS = {570, 1010, 1060, 1120, 1260, 1400};
inline constexpr std::uint32_t REFERENCE_STEPS_PER_SECOND = 10;

// `rgba`: the frame of `step` at the render size, 8-bit RGBA.
void expect_matches_reference(const std::vector<std::uint8_t>& rgba, std::uint64_t step);

}  // namespace zeltra::test
