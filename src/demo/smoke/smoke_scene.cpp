/*
 * Forwards the smoke scene's per-frame update to the simulation and records its render pass. That
 * pass draws one quad into composite_target with the volume, background and beams bind groups set.
 */
#include "demo/smoke/smoke_scene.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/scenes/scene_pass.hpp"
#include "demo/smoke/smoke_simulation.hpp"

namespace zeltra {

void update_smoke_scene(DemoState& demo, WGPUQueue queue, WGPUCommandEncoder encoder, double demo_time,
                        double frame_time, TrackerPosition position) {
    update_smoke(demo.smoke, demo.beams, demo.scene_param, queue, encoder, demo_time, frame_time, position);
}

void record_smoke_pass(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view) {
    auto pass = begin_offscreen_pass(encoder, "Render Pass 1", demo.composite_target.view.get(), depth_view);
    set_instances(pass.get(), demo.instance_buffer.get());
    wgpuRenderPassEncoderSetPipeline(pass.get(), demo.smoke_render_pipeline.get());
    set_quad(pass.get(), demo.quad);
    // The order of the set_group calls does not matter; what counts is that groups 0, 1 and 2 are
    // all set before the draw.
    set_group(pass.get(), 1, demo.background_bind_group.get());
    set_group(pass.get(), 0, demo.smoke_render_bind_group.get());
    set_group(pass.get(), 2, demo.beams.zeltras_bind_group.get());
    draw_quad(pass.get(), 0, 1);
    end_pass(pass);
}

}  // namespace zeltra
