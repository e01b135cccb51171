/*
 * Animates and draws the disc scene. step_discs moves all but the last disc towards the camera,
 * respawns them from the shared demo generator and spins each by the demo time. update_discs
 * uploads the result, and record_disc_passes draws every disc as a quad instance into
 * effect_target, then composites it as the left copy.
 */
#include "demo/scenes/disc_scene.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/geometry/instance_uploads.hpp"
#include "demo/geometry/quaternion.hpp"
#include "demo/scenes/composite_pass.hpp"
#include "demo/scenes/scene_pass.hpp"

namespace zeltra {
namespace {

constexpr glm::vec3 X_AXIS{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 Y_AXIS{0.0f, 1.0f, 0.0f};
// Every disc but the last flies; the last one, at CENTRE_DISC_INDEX, is placed on its own after
// the loop.
constexpr std::size_t FLYING_DISC_COUNT = CENTRE_DISC_INDEX;
constexpr float DISC_SPEED = 10.0f;  // units per second towards the camera

}  // namespace

void step_discs(std::span<SceneInstance, CD_INSTANCE_COUNT> discs, Xoshiro256PlusPlus& rng, float frame_time,
                float demo_time) {
    const float distance = DISC_SPEED * frame_time;
    for (std::size_t i = 0; i < FLYING_DISC_COUNT; ++i) {
        SceneInstance& disc = discs[i];
        disc.position.z += distance;
        // With frame_time 0.01 a disc at z -0.05 moves to 0.05 and gets a new depth in [-40, -20);
        // x, y and the draw order of the other discs stay as they were.
        if (disc.position.z >= 0.0f) disc.position.z = rng.uniform(-40.0f, -20.0f);
        const float index = static_cast<float>(i);
        // Hamilton product: the right factor turns first.
        disc.rotation = axis_rotation(X_AXIS, demo_time + index) * axis_rotation(Y_AXIS, index - demo_time);
    }
    SceneInstance& centre = discs[CENTRE_DISC_INDEX];
    centre.position = {0.0f, 0.0f, 7.5f};
    centre.rotation = axis_rotation(X_AXIS, std::cos(demo_time)) * axis_rotation(Y_AXIS, std::sin(demo_time));
}

void update_discs(DemoState& demo, WGPUQueue queue, double frame_time, double demo_time) {
    step_discs(demo.cd_instances, demo.rng, static_cast<float>(frame_time), static_cast<float>(demo_time));
    write_instance_records(queue, demo.cd_instance_buffer.get(), demo.cd_instances);
}

void record_disc_passes(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view) {
    auto pass = begin_offscreen_pass(encoder, "Render Pass 1", demo.effect_target.view.get(), depth_view);
    wgpuRenderPassEncoderSetPipeline(pass.get(), demo.cd_render_pipeline.get());
    set_instances(pass.get(), demo.cd_instance_buffer.get());
    set_quad(pass.get(), demo.quad);
    set_group(pass.get(), 0, demo.camera_bind_group.get());
    // Draws the quad once for every one of the CD_INSTANCE_COUNT discs, the centre disc included.
    draw_quad(pass.get(), 0, CD_INSTANCE_COUNT);
    end_pass(pass);

    record_composite_pass(demo, encoder, depth_view, "Render Pass 2", EffectCopy::Left);
}

}  // namespace zeltra
