/*
 * Animates and draws the bolt scene. update_bolts moves each bolt along x using the shared demo
 * generator, uploads their records and sets the camera. record_bolt_passes then draws the model's
 * meshes with every bolt as an instance, blooms that picture through a full-screen quad and hands
 * it to the composite pass as the right copy.
 */
#include "demo/scenes/bolt_scene.hpp"

#include "demo/frame/demo_state.hpp"
#include "demo/geometry/instance_uploads.hpp"
#include "demo/scenes/composite_pass.hpp"
#include "demo/scenes/scene_pass.hpp"

namespace zeltra {
namespace {

constexpr float BOLT_SPEED = 10.0f;
constexpr float TURN_BACK_DISTANCE = 20.0f;
constexpr float RESPAWN_DISTANCE = 30.0f;

}  // namespace

void step_bolts(std::span<SceneInstance, STARWARS_INSTANCE_COUNT> bolts, Xoshiro256PlusPlus& rng, float frame_time) {
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        glm::vec3& position = bolts[i].position;
        // Multiplying x by dir lets one test serve both sides. An odd bolt at x = -20.5 gives
        // -20.5 < -20 and respawns at 30 + a; an even one at x = 20.5 gives (20.5)(-1) = -20.5 as
        // well and respawns at -30 + a.
        const float dir = i % 2 == 1 ? 1.0f : -1.0f;
        position.x += dir * -BOLT_SPEED * frame_time;
        if (position.x * dir < -TURN_BACK_DISTANCE) {
            // These three draws come in this order from demo.rng, the same generator step_discs
            // uses, so each respawn shifts every later draw.
            const float a = rng.uniform(-10.0f, 10.0f);
            const float b = rng.uniform(-10.0f, 10.0f);
            const float c = rng.uniform(-10.0f, 0.0f);
            position = {RESPAWN_DISTANCE * dir + a, b, c};
        }
    }
}

void aim_bolt_camera(CameraSetup& camera) {
    camera.eye = {-6.0f, -6.0f, 10.0f};
    camera.target = {-5.0f, -1.0f, 0.0f};
}

void update_bolts(DemoState& demo, WGPUQueue queue, double frame_time) {
    step_bolts(demo.starwars_instances, demo.rng, static_cast<float>(frame_time));
    write_instance_records(queue, demo.starwars_instance_buffer.get(), demo.starwars_instances);
    aim_bolt_camera(demo.camera_setup);
}

void record_bolt_passes(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view) {
    auto models = begin_offscreen_pass(encoder, "Render Pass 1", demo.model_target.view.get(), depth_view);
    wgpuRenderPassEncoderSetPipeline(models.get(), demo.starwars_pass1_pipeline.get());
    set_instances(models.get(), demo.starwars_instance_buffer.get());
    set_group(models.get(), 0, demo.camera_bind_group.get());
    for (const ModelMesh& mesh : demo.obj_model.meshes) {
        wgpuRenderPassEncoderSetVertexBuffer(models.get(), 0, mesh.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
        wgpuRenderPassEncoderSetIndexBuffer(models.get(), mesh.index_buffer.get(), WGPUIndexFormat_Uint32, 0,
                                            WGPU_WHOLE_SIZE);
        // One indexed draw per mesh, each covering all STARWARS_INSTANCE_COUNT bolts from slot 1.
        wgpuRenderPassEncoderDrawIndexed(models.get(), mesh.num_elements, STARWARS_INSTANCE_COUNT, 0, 0, 0);
    }
    end_pass(models);

    auto bloom = begin_offscreen_pass(encoder, "Render Pass 2", demo.effect_target.view.get(), depth_view);
    wgpuRenderPassEncoderSetPipeline(bloom.get(), demo.starwars_pass2_pipeline.get());
    // The bloom draws only instance 0 of "Instance Buffer", the full-screen quad, and reads
    // model_target through groups 0 and 2.
    set_instances(bloom.get(), demo.instance_buffer.get());
    set_quad(bloom.get(), demo.quad);
    set_group(bloom.get(), 0, demo.model_target_bind_group.get());
    set_group(bloom.get(), 1, demo.final_params_bind_group.get());
    set_group(bloom.get(), 2, demo.model_target_bind_group.get());
    draw_quad(bloom.get(), 0, 1);
    end_pass(bloom);

    record_composite_pass(demo, encoder, depth_view, "Render Pass 3", EffectCopy::Right);
}

}  // namespace zeltra
