/*
 * Records one frame's GPU work. The current scene kind chooses which off-screen passes, if any, go
 * into the encoder. The final pass always follows and draws onto the surface from either the
 * composite target or the current slide.
 */
#include "demo/frame/scene_passes.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/scenes/bolt_scene.hpp"
#include "demo/scenes/disc_scene.hpp"
#include "demo/scenes/final_pass.hpp"
#include "demo/scenes/ocean_scene.hpp"
#include "demo/smoke/smoke_scene.hpp"
#include "demo/timeline/slide_index.hpp"

namespace zeltra {
namespace {

// What the final pass shows: a slide scene its slide, every other scene composite_target.
WGPUBindGroup final_source(const DemoState& demo) {
    if (demo.scene_kind != SceneKind::Slide) return demo.composite_target_bind_group.get();
    // checked_slide_index checks scene_param against the number of slide bind groups, so the slide
    // parameter picks which slide is shown.
    return demo.slide_bind_groups[checked_slide_index(demo.scene_param, demo.slide_bind_groups.size())].get();
}

}  // namespace

void record_scene_passes(const DemoState& demo, WGPUTextureView surface_view, WGPUTextureView depth_view,
                         WGPURenderPipeline final_pipeline, WGPUCommandEncoder encoder) {
    // Slide and Blank record no off-screen pass. A slide is already in its bind group, and Blank
    // shows the composite target that update_demo clears.
    switch (demo.scene_kind) {
        case SceneKind::Slide:
        case SceneKind::Blank: break;
        case SceneKind::Cd: record_disc_passes(demo, encoder, depth_view); break;
        case SceneKind::Starwars: record_bolt_passes(demo, encoder, depth_view); break;
        case SceneKind::Ocean: record_ocean_passes(demo, encoder, depth_view); break;
        case SceneKind::Smoke: record_smoke_pass(demo, encoder, depth_view); break;
    }
    // This is recorded after any scene passes in the same encoder, so it samples their finished
    // output.
    record_final_pass(demo, surface_view, final_pipeline, encoder, final_source(demo));
}

}  // namespace zeltra
