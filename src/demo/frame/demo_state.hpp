#pragma once
// The one record of every resource and every piece of animation state of the scenes, built
// once at start-up and changed once per frame by update_demo.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "audio/shared_player.hpp"
#include "demo/frame/shader_params.hpp"
#include "demo/geometry/camera.hpp"
#include "demo/geometry/fullscreen_quad.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "demo/geometry/xoshiro.hpp"
#include "demo/smoke/smoke_render.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "demo/timeline/demo_clock.hpp"
#include "demo/timeline/scene_kind.hpp"
#include "demo/timeline/timeline.hpp"
#include "demo/timeline/transition_style.hpp"
#include "gpu/handle.hpp"
#include "resources/obj_model.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

struct DemoState {
    // Scene objects and the CPU copies of their uniforms.
    std::array<SceneInstance, QUAD_INSTANCE_COUNT> instances;
    std::array<SceneInstance, CD_INSTANCE_COUNT> cd_instances;
    std::array<SceneInstance, STARWARS_INSTANCE_COUNT> starwars_instances;
    Xoshiro256PlusPlus rng;
    CameraSetup camera_setup;
    CameraUniform camera_uniform;
    ShaderParams background_params;
    ShaderParams final_pass_params;

    // The timeline's current row and the frame timing, read from `clock`.
    InstantSource clock;
    std::uint32_t scene_index;
    SceneKind scene_kind;
    std::uint32_t scene_param;
    TransitionStyle transition_style;
    float transition_length;
    TimelinePosition next_start;
    std::uint64_t last_row;
    Instant scene_start;
    Instant demo_start;
    Instant last_frame;
    Instant last_beat;
    Instant fps_window_start;
    std::uint32_t frame_counter;

    // Assets and the player the audio thread shares.
    std::vector<TextureBundle> slide_textures;
    std::vector<gpu::BindGroup> slide_bind_groups;
    LoadedModel obj_model;
    SharedPlayer player;

    // Buffers.
    QuadBuffers quad;
    gpu::Buffer instance_buffer;
    gpu::Buffer cd_instance_buffer;
    gpu::Buffer starwars_instance_buffer;
    gpu::Buffer camera_buffer;
    gpu::Buffer background_params_buffer;
    gpu::Buffer final_pass_params_buffer;

    // Bind group layouts (the final pipeline is built on these two as well) and bind groups.
    gpu::BindGroupLayout texture_bind_group_layout;
    gpu::BindGroupLayout uniform_bind_group_layout;
    gpu::BindGroup background_bind_group;    // "No Camera Buffer" and the scene parameters
    gpu::BindGroup camera_bind_group;        // the camera and the scene parameters
    gpu::BindGroup final_params_bind_group;  // "No Camera Buffer" and the final pass's parameters
    gpu::BindGroup previous_scene_bind_group;
    gpu::BindGroup effect_target_bind_group;
    gpu::BindGroup composite_target_bind_group;
    gpu::BindGroup model_target_bind_group;
    gpu::BindGroup ocean_bind_group;

    // Render targets, all at the render size.
    TextureBundle previous_scene_texture;  // the surface format itself, like the slides
    TextureBundle composite_target;
    TextureBundle model_target;
    TextureBundle effect_target;

    // Pipelines.
    gpu::RenderPipeline smoke_render_pipeline;
    gpu::RenderPipeline cd_render_pipeline;
    gpu::RenderPipeline starwars_pass1_pipeline;
    gpu::RenderPipeline starwars_pass2_pipeline;
    gpu::RenderPipeline ocean_pipeline;
    gpu::RenderPipeline simple_pipeline;

    // The smoke scene: the simulation, what its render pass binds, and the beams.
    SmokeSimulation smoke;
    gpu::BindGroupLayout smoke_render_bind_group_layout;
    gpu::BindGroup smoke_render_bind_group;
    SmokeBeams beams;
};

// How the music comes to play: the show creates the player of the embedded module and starts
// the audio thread with a second handle; tests give a player that no device drives.
struct MusicStart {
    std::function<SharedPlayer()> create_player;
    std::function<void(SharedPlayer)> start_playing;
};

MusicStart default_music_start();

// Everything the scenes need, created in a fixed order that ends with the music starting.
// `surface_format` is the surface's own format: the previous-scene texture and the slides take
// it, the other targets and the panorama its sRGB form. Every instant of the show comes from
// `clock`. Every failure is a fatal stop.
DemoState build_demo_state(WGPUDevice device, WGPUQueue queue, WGPUTextureFormat surface_format,
                           const MusicStart& music = default_music_start(), InstantSource clock = wall_clock());

}  // namespace zeltra
