#pragma once
// Moving the show to its next timeline row when the music has reached that row's start.
#include <cstdint>

#include "audio/tracker_position.hpp"
#include "demo/timeline/timeline.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

// Whether the position has reached `next_start`: a later order position, or the same one at
// or past its row.
bool next_row_reached(TimelinePosition next_start, TrackerPosition position);

// The start of the row after `row`, or NO_NEXT_START after the last one.
TimelinePosition start_after(std::uint32_t row);

// At most one row per frame: records the copy of the picture being left (the slide on screen,
// or composite_target) into previous_scene_texture, then loads the next row and starts its
// scene time. A position before the next start changes nothing.
void advance_timeline(DemoState& demo, TrackerPosition position, WGPUCommandEncoder encoder);

}  // namespace zeltra
