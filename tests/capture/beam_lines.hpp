#pragma once
// Where each of the smoke's beams runs on the screen at a time of the show, worked out here
// from the scene's own figures rather than the program's code: the eye circles the volume's
// vertical axis at radius 70, 13 voxels up, turning by the show's time in radians and looking
// 0.4 radians upwards; beam k rises from its bottom corner of the 100-voxel volume, leaning
// 50 degrees (swaying by 10) towards the middle:
//
//   const BeamBands bands = beam_bands(4, 140.0);  // the pixels within a few of each beam's axis
//   if (bands.near[0][pixel]) ...                  // the red beam runs past this pixel
#include <array>
#include <cstddef>
#include <vector>

namespace zeltra::test {

inline constexpr std::size_t BEAM_COUNT = 4;

struct BeamBands {
    // Per beam, per pixel of the render size: within `width` pixels of the beam's axis.
    std::array<std::vector<bool>, BEAM_COUNT> near;
};

// The bands of the first `beams` beams (the others stay empty) at `seconds` into the show.
BeamBands beam_bands(std::size_t beams, double seconds, double width);

}  // namespace zeltra::test
