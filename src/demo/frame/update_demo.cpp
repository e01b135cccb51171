/*
 * Advances the demo by one frame. It reads the clock once, derives demo and frame times, moves the
 * timeline to the music position, and marks beats. It then runs the current scene's animation,
 * builds the final pass parameters, and uploads the camera, both parameter sets and the instance
 * records. The order matters: the timeline can switch scenes and the beat can reset its instant
 * before the animation and parameter steps read them.
 */
#include "demo/frame/update_demo.hpp"

#include <span>

#include "base/log.hpp"
#include "demo/frame/demo_state.hpp"
#include "demo/frame/frame_rate.hpp"
#include "demo/geometry/instance_uploads.hpp"
#include "demo/scenes/blank_scene.hpp"
#include "demo/scenes/bolt_scene.hpp"
#include "demo/scenes/disc_scene.hpp"
#include "demo/smoke/smoke_scene.hpp"
#include "demo/timeline/beat.hpp"
#include "demo/timeline/final_pass_params.hpp"
#include "demo/timeline/scene_switch.hpp"

namespace zeltra {
namespace {

// Writes the value's bytes at offset 0, so Plain must be trivially copyable and the buffer at
// least sizeof(Plain) long.
template <typename Plain>
void write_whole(WGPUQueue queue, const gpu::Buffer& buffer, const Plain& value) {
    wgpuQueueWriteBuffer(queue, buffer.get(), 0, &value, sizeof(value));
}

void animate_scene(DemoState& demo, WGPUQueue queue, WGPUCommandEncoder encoder, double demo_time, double frame_time,
                   TrackerPosition position) {
    // Slide and Ocean have nothing to animate on the CPU; Blank clears the composite target that
    // the final pass will show.
    switch (demo.scene_kind) {
        case SceneKind::Slide:
        case SceneKind::Ocean: break;
        case SceneKind::Blank: clear_composite_target(demo, queue); break;
        case SceneKind::Cd: update_discs(demo, queue, frame_time, demo_time); break;
        case SceneKind::Starwars: update_bolts(demo, queue, frame_time); break;
        case SceneKind::Smoke: update_smoke_scene(demo, queue, encoder, demo_time, frame_time, position); break;
    }
}

}  // namespace

void update_demo(DemoState& demo, WGPUQueue queue, WGPUCommandEncoder encoder) {
    // One instant serves the whole frame, so demo time, frame time and the frame-rate window all
    // agree with one another.
    const Instant frame_start = demo.clock();
    const double demo_time = seconds_between(demo.demo_start, frame_start);
    // This measures the gap since the previous update; last_frame moves right after, so the next
    // frame measures from here.
    const double frame_time = seconds_between(demo.last_frame, frame_start);
    demo.last_frame = frame_start;

    const TrackerPosition position = demo.player.position();
    // Runs before the beat check and the animation, so a scene switch in this frame already
    // governs what animates and what is drawn.
    advance_timeline(demo, position, encoder);

    // is_beat compares against the previous frame's row, so last_row is updated only after the
    // check. last_beat takes a fresh clock reading.
    if (is_beat(position.order, position.row, demo.last_row)) demo.last_beat = demo.clock();
    demo.last_row = position.row;

    animate_scene(demo, queue, encoder, demo_time, frame_time, position);

    // Both are zero in a frame that switched or saw a beat: those took their instants later.
    const float scene_time = seconds_between_f32(demo.scene_start, frame_start);
    const float beat_time = seconds_between_f32(demo.last_beat, frame_start);
    demo.background_params.time = static_cast<float>(demo_time);
    demo.final_pass_params = final_pass_params({.kind = demo.scene_kind,
                                                .param = demo.scene_param,
                                                .style = demo.transition_style,
                                                .transition_length = demo.transition_length,
                                                .scene_time = scene_time,
                                                .beat_time = beat_time,
                                                .demo_time = demo_time,
                                                .order = position.order});

    // Returns a value only when a half-second window closes, so this logs about twice a second.
    if (const auto frames_per_second = count_frame(demo.fps_window_start, demo.frame_counter, frame_start)) {
        log::info(log::demo_target, "{} frames per second", *frames_per_second);
    }

    // view_proj is rebuilt from camera_setup every frame, after animation, so camera changes the
    // scenes made this frame are uploaded now.
    update_view_proj(demo.camera_uniform, demo.camera_setup);
    write_whole(queue, demo.camera_buffer, demo.camera_uniform);
    write_whole(queue, demo.final_pass_params_buffer, demo.final_pass_params);
    write_whole(queue, demo.background_params_buffer, demo.background_params);
    // The instance records are uploaded after animation, so any instances the scene moved this
    // frame are uploaded in their new places.
    write_instance_records(queue, demo.instance_buffer.get(), demo.instances);
}

}  // namespace zeltra
