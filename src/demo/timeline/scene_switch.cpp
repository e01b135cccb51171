/*
 * Moves the demo to the next timeline row once the tracker reaches that row's start. It records a
 * copy of the picture being left into previous_scene_texture and restarts the scene clock. It then
 * loads the new row's kind, param and transition, and the start of the row after it.
 */
#include "demo/timeline/scene_switch.hpp"

#include "base/fatal.hpp"
#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/timeline/scene_state.hpp"
#include "demo/timeline/slide_index.hpp"
#include "gpu/copy_descriptors.hpp"

namespace zeltra {
namespace {

// The picture on screen in the row being left.
WGPUTexture picture_being_left(const DemoState& demo) {
    // Slides show their own texture; every other kind is on screen through composite_target.
    if (demo.scene_kind == SceneKind::Slide) {
        return demo.slide_textures[checked_slide_index(demo.scene_param, demo.slide_textures.size())].texture.get();
    }
    return demo.composite_target.texture.get();
}

}  // namespace

bool next_row_reached(TimelinePosition next_start, TrackerPosition position) {
    return TimelinePosition{position.order, position.row} >= next_start;
}

TimelinePosition start_after(std::uint32_t row) {
    const std::size_t next = std::size_t{row} + 1;
    // Row 0 gives row 1's start; the last row gives NO_NEXT_START.
    return next < SCENE_TIMELINE.size() ? SCENE_TIMELINE[next].start() : NO_NEXT_START;
}

void advance_timeline(DemoState& demo, TrackerPosition position, WGPUCommandEncoder encoder) {
    // Only one row advances per call, even if the position has already passed several starts.
    if (!next_row_reached(demo.next_start, position)) return;
    const std::uint32_t row = demo.scene_index + 1;
    demo.scene_index = row;

    // This must come before the scene fields change, because picture_being_left reads the kind and
    // param of the row being left.
    const WGPUTexelCopyTextureInfo source = gpu::texel_copy_texture(picture_being_left(demo));
    const WGPUTexelCopyTextureInfo destination = gpu::texel_copy_texture(demo.previous_scene_texture.texture.get());
    // The copy covers the full render size, one layer.
    const WGPUExtent3D extent{.width = RENDER_WIDTH, .height = RENDER_HEIGHT, .depthOrArrayLayers = 1};
    wgpuCommandEncoderCopyTextureToTexture(encoder, &source, &destination, &extent);
    // Read after the copy is recorded, so the new scene's time starts at zero in this frame.
    demo.scene_start = demo.clock();

    check(row < SCENE_TIMELINE.size(), "the timeline has no row after its last");
    const TimelineEntry& entry = SCENE_TIMELINE[row];
    demo.scene_kind = entry.kind;
    demo.scene_param = entry.param;
    demo.transition_style = entry.transition_style;
    demo.transition_length = entry.transition_length;
    demo.next_start = start_after(row);
}

}  // namespace zeltra
