#include "demo/scenes/final_pass.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/scenes/scene_pass.hpp"

namespace zeltra {

void record_final_pass(const DemoState& demo, WGPUTextureView surface_view, WGPURenderPipeline final_pipeline,
                       WGPUCommandEncoder encoder, WGPUBindGroup final_source) {
    auto pass = begin_final_pass(encoder, surface_view);
    // The final pipeline declares the instance slot too, though its shader reads no instance.
    set_instances(pass.get(), demo.instance_buffer.get());
    wgpuRenderPassEncoderSetPipeline(pass.get(), final_pipeline);
    set_quad(pass.get(), demo.quad);
    set_group(pass.get(), 1, demo.final_params_bind_group.get());
    set_group(pass.get(), 0, final_source);
    set_group(pass.get(), 2, demo.previous_scene_bind_group.get());
    draw_quad(pass.get(), 0, 1);
    end_pass(pass);
}

}  // namespace zeltra
