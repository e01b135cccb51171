/*
 * Records one pass into composite_target with the simple pipeline: first the two slides drawn full
 * screen as instance 0, then effect_target drawn over them as one shrunk copy.
 */
#include "demo/scenes/composite_pass.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/scenes/scene_pass.hpp"
#include "demo/timeline/slide_index.hpp"

namespace zeltra {

void record_composite_pass(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view,
                           std::string_view label, EffectCopy copy) {
    const std::size_t slide_count = demo.slide_bind_groups.size();
    auto pass = begin_offscreen_pass(encoder, label, demo.composite_target.view.get(), depth_view);
    wgpuRenderPassEncoderSetPipeline(pass.get(), demo.simple_pipeline.get());
    set_instances(pass.get(), demo.instance_buffer.get());
    set_quad(pass.get(), demo.quad);
    set_group(pass.get(), 1, demo.final_params_bind_group.get());
    set_group(pass.get(), 0, demo.slide_bind_groups[checked_slide_index(demo.scene_param, slide_count)].get());
    // Both slide indices go through checked_slide_index against the number of slide bind groups
    // before they are used to index it.
    set_group(pass.get(), 2,
              demo.slide_bind_groups[checked_slide_index(second_slide_index(demo.scene_param), slide_count)].get());
    draw_quad(pass.get(), 0, 1);

    set_group(pass.get(), 1, demo.final_params_bind_group.get());
    set_group(pass.get(), 0, demo.effect_target_bind_group.get());
    set_group(pass.get(), 2, demo.effect_target_bind_group.get());
    // The EffectCopy value is the instance to draw, so Right = 2 draws the range [2, 3).
    const auto first = static_cast<std::uint32_t>(copy);
    draw_quad(pass.get(), first, first + 1);
    end_pass(pass);
}

}  // namespace zeltra
