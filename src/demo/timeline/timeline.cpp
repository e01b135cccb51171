/*
 * Defines the show schedule: thirty-three rows, each naming a scene kind, its parameter, the music
 * order and row where it starts, and how it blends in over the scene before.
 */
#include "demo/timeline/timeline.hpp"

namespace zeltra {

using enum SceneKind;
using enum TransitionStyle;

// Starts rise strictly from row to row when compared by order and then row, as TimelinePosition
// does; for example (3,35) comes before (3,45), which comes before (4,48). Only FadeTransition
// rows carry a nonzero length. Blank rows carry parameter 0. Slide 20 appears on two rows.
const std::array<TimelineEntry, SCENE_TIMELINE_LENGTH> SCENE_TIMELINE{{
    {Blank, 0, 0, 0, NoTransition, 0.0f},
    {Slide, 0, 0, 24, NoTransition, 0.0f},
    {Blank, 0, 1, 22, NoTransition, 0.0f},
    {Slide, 1, 1, 27, NoTransition, 0.0f},
    {Slide, 2, 1, 59, SlideTransition, 0.0f},
    {Slide, 3, 2, 15, SlideTransition, 0.0f},
    {Slide, 4, 2, 27, FadeTransition, 1.0f},
    {Slide, 5, 2, 52, FadeTransition, 1.0f},
    {Slide, 6, 3, 15, FadeTransition, 1.0f},
    {Slide, 7, 3, 35, FadeTransition, 1.0f},
    {Cd, 8, 3, 45, BlinkTransition, 0.0f},
    {Cd, 9, 4, 48, NoTransition, 0.0f},
    {Cd, 10, 5, 16, NoTransition, 0.0f},
    {Starwars, 11, 7, 0, SlideTransition, 0.0f},
    {Starwars, 12, 7, 48, NoTransition, 0.0f},
    {Starwars, 13, 8, 16, NoTransition, 0.0f},
    {Ocean, 14, 10, 0, SlideTransition, 0.0f},
    {Ocean, 15, 11, 0, NoTransition, 0.0f},
    {Ocean, 16, 12, 0, NoTransition, 0.0f},
    {Slide, 17, 14, 0, SlideTransition, 0.0f},
    {Blank, 0, 14, 32, FadeTransition, 0.2f},
    {Slide, 18, 15, 0, FadeTransition, 0.3f},
    {Slide, 19, 15, 16, FadeTransition, 1.0f},
    {Slide, 20, 15, 32, FadeTransition, 1.0f},
    {Blank, 0, 16, 0, FadeTransition, 0.5f},
    {Smoke, 1, 16, 8, NoTransition, 0.0f},
    {Smoke, 2, 17, 0, NoTransition, 0.0f},
    {Smoke, 3, 18, 0, NoTransition, 0.0f},
    {Smoke, 4, 19, 0, NoTransition, 0.0f},
    {Slide, 20, 24, 0, FadeTransition, 0.5f},
    {Slide, 21, 24, 8, SlideTransition, 0.0f},
    {Slide, 22, 25, 8, FadeTransition, 1.0f},
    {Slide, 23, 25, 61, QuickBlinkTransition, 0.0f},
}};

}  // namespace zeltra
