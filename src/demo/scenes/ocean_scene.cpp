/*
 * Records the ocean scene: a full-screen quad drawn into effect_target with the ocean pipeline,
 * then the shared composite pass puts it over the slides as the left copy.
 */
#include "demo/scenes/ocean_scene.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/scenes/composite_pass.hpp"
#include "demo/scenes/scene_pass.hpp"

namespace zeltra {

void record_ocean_passes(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view) {
    auto pass = begin_offscreen_pass(encoder, "Render Pass 1", demo.effect_target.view.get(), depth_view);
    wgpuRenderPassEncoderSetPipeline(pass.get(), demo.ocean_pipeline.get());
    set_instances(pass.get(), demo.instance_buffer.get());
    set_quad(pass.get(), demo.quad);
    set_group(pass.get(), 1, demo.final_params_bind_group.get());
    // ocean_bind_group fills both groups 0 and 2 around the final parameters in group 1, the group
    // layout the other quad passes use.
    set_group(pass.get(), 0, demo.ocean_bind_group.get());
    set_group(pass.get(), 2, demo.ocean_bind_group.get());
    draw_quad(pass.get(), 0, 1);
    end_pass(pass);

    record_composite_pass(demo, encoder, depth_view, "Render Pass 2", EffectCopy::Left);
}

}  // namespace zeltra
