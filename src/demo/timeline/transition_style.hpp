#pragma once
// How the final pass blends a new scene in over the picture of the one before.
#include <array>
#include <cstdint>

namespace zeltra {

enum class TransitionStyle : std::uint32_t {
    NoTransition = 0,
    FadeTransition = 1,
    SlideTransition = 2,
    BlinkTransition = 3,
    QuickBlinkTransition = 4,
};

// The final pass's `shader_function` per style, indexed by the style's value. Both blink
// styles share one function and differ only in how their progress runs.
inline constexpr std::array<std::int32_t, 5> TRANSITION_FUNCTION_TABLE{0, 1, 2, 3, 3};

}  // namespace zeltra
