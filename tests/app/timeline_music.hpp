#pragma once
// When the music reaches each row of the show's timeline, found by playing the embedded module
// the way the program's player does.
#include <cstddef>
#include <span>

#include "demo/timeline/timeline.hpp"

namespace zeltra {

// Seconds from the music's start to each row's start position, in timeline order.
std::span<const double> row_start_seconds();

// The last row whose start the music has reached `seconds` after its start.
std::size_t row_at_music(double seconds);

// Seconds from the music's start to the first moment it reaches `position`.
double music_seconds_at(TimelinePosition position);

}  // namespace zeltra
