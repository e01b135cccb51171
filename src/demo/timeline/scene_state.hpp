#pragma once
// The scene state a new demo starts in: row 0 of the timeline current, row 1 next. Written
// out rather than read from the table, so the start does not depend on the table's contents.
#include <cstdint>

#include "demo/timeline/scene_kind.hpp"
#include "demo/timeline/timeline.hpp"
#include "demo/timeline/transition_style.hpp"

namespace zeltra {

inline constexpr std::uint32_t INITIAL_SCENE_INDEX = 0;
inline constexpr SceneKind INITIAL_SCENE_KIND = SceneKind::Blank;
inline constexpr std::uint32_t INITIAL_SCENE_PARAM = 0;
inline constexpr TransitionStyle INITIAL_TRANSITION_STYLE = TransitionStyle::NoTransition;
inline constexpr float INITIAL_TRANSITION_LENGTH = 0.0f;
inline constexpr TimelinePosition INITIAL_NEXT_START{0, 24};

// `next_start` once the last row is current; the module's order list never gets this far.
inline constexpr TimelinePosition NO_NEXT_START{255, 255};

}  // namespace zeltra
