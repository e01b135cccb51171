#pragma once
// Where the composite draws an effect's picture over the slide: a copy of 0.55 of the screen,
// centred at x = -0.37 (left) or +0.37 (right) in clip space.

namespace zeltra {

// A part of the screen in fractions of its width and height.
struct Region {
    double left;
    double right;
    double top;
    double bottom;
};

inline constexpr Region left_copy{0.04, 0.59, 0.225, 0.775};
inline constexpr Region right_copy{0.41, 0.96, 0.225, 0.775};

}  // namespace zeltra
