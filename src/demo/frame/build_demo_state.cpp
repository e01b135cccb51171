// The demo state's construction, in the order the show depends on: the generator's state, the
// camera buffer's first contents and the moment the music starts follow from it.
#include <span>
#include <utility>

#include "audio/audio_thread.hpp"
#include "audio/music_player.hpp"
#include "base/fatal.hpp"
#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_target.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/frame/scene_pipelines.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/geometry/instance_record.hpp"
#include "demo/scenes/load_slide.hpp"
#include "demo/timeline/scene_state.hpp"
#include "gpu/buffer_with_contents.hpp"
#include "gpu/srgb_format.hpp"
#include "resources/embedded_dir.hpp"
#include "texture/image_texture.hpp"

namespace zeltra {
namespace {

// The scale passed to load_obj_model for "pewpew.obj".
constexpr float MODEL_SCALE = 0.15f;
// The composite and model targets and the previous-scene texture may be copied from and into,
// sampled and drawn into.
constexpr WGPUTextureUsage COPYABLE_TARGET_USAGE = WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst |
                                                   WGPUTextureUsage_TextureBinding |
                                                   WGPUTextureUsage_RenderAttachment;
// Nothing copies into the effect target; it is only drawn and sampled.
constexpr WGPUTextureUsage EFFECT_TARGET_USAGE =
    WGPUTextureUsage_CopySrc | WGPUTextureUsage_TextureBinding | WGPUTextureUsage_RenderAttachment;
// CopyDst lets the buffer's contents be written again after creation.
constexpr WGPUBufferUsage INSTANCE_BUFFER_USAGE = WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst;
constexpr WGPUBufferUsage UNIFORM_BUFFER_USAGE = WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst;

// Views one value as its bytes without copying it, so the value must still exist when the span is
// read; the uniform uploads below use it.
template <typename Plain>
std::span<const std::byte> bytes_of(const Plain& value) {
    return std::as_bytes(std::span(&value, 1));
}

// Converts the instances to records and uploads their bytes as the buffer's first contents; the
// records vector lives until the call returns.
gpu::Buffer create_instance_buffer(WGPUDevice device, std::string_view label, std::span<const SceneInstance> instances) {
    const auto records = to_instance_records(instances);
    return gpu::create_buffer_with_contents(device, label, std::as_bytes(std::span(records)), INSTANCE_BUFFER_USAGE);
}

// Gives one slide per entry of the embedded "slides" directory that load_slide accepts, in the
// directory's order. Entries it gives no slide for are skipped without a word, so the result may
// be empty. A missing directory is a fatal stop.
std::vector<TextureBundle> load_slides(WGPUDevice device, WGPUQueue queue, WGPUTextureFormat surface_format) {
    const EmbeddedEntry* directory = find_dir("slides");
    check(directory != nullptr, "\"slides\" is not an embedded directory");
    std::vector<TextureBundle> slides;
    for (const EmbeddedEntry& entry : directory->entries) {
        if (auto slide = load_slide(device, queue, surface_format, entry)) slides.push_back(std::move(*slide));
    }
    return slides;
}

// Uses the format it is given, which is the sRGB target format rather than the slides' surface
// format; a missing file or a failed decode is a fatal stop.
TextureBundle load_ocean_texture(WGPUDevice device, WGPUQueue queue, WGPUTextureFormat format) {
    const EmbeddedEntry* file = find_file("environment.jpg");
    check(file != nullptr, "\"environment.jpg\" is not an embedded file");
    return texture_from_image_bytes(device, queue, file->contents, "Ocean texture", format, WGPUAddressMode_Repeat,
                                    WGPUAddressMode_MirrorRepeat)
        .value_or_stop();
}

}  // namespace

// The show's own pair: create_music_player makes the player and start_audio_thread plays it.
MusicStart default_music_start() { return {create_music_player, start_audio_thread}; }

DemoState build_demo_state(WGPUDevice device, WGPUQueue queue, WGPUTextureFormat surface_format,
                           const MusicStart& music, InstantSource clock) {
    // The sRGB form of the surface format. The pipelines use it, as do the composite, model and
    // effect targets and the ocean texture.
    const WGPUTextureFormat target_format = gpu::srgb_form(surface_format);

    // Instances, their buffers and the camera.
    InstanceScatter scatter = scatter_instances();
    // scatter_instances fills the three instance arrays and leaves its generator in the state that
    // the returned DemoState continues from. Each array is uploaded here and also kept on the CPU
    // in the state.
    gpu::Buffer instance_buffer = create_instance_buffer(device, "Instance Buffer", scatter.instances);
    gpu::Buffer cd_instance_buffer = create_instance_buffer(device, "CD instances Buffer", scatter.cd_instances);
    gpu::Buffer starwars_instance_buffer =
        create_instance_buffer(device, "Starwars instances Buffer", scatter.starwars_instances);
    // The view-projection is computed before the camera buffer is created, so the buffer's first
    // contents already match the initial camera.
    const CameraSetup camera_setup = INITIAL_CAMERA_SETUP;
    CameraUniform camera_uniform;
    update_view_proj(camera_uniform, camera_setup);

    // The quad and the uniform buffers.
    QuadBuffers quad = create_fullscreen_quad(device);
    // The CPU copies of both parameter sets start from these constants and go into the state
    // unchanged, matching the buffers' first contents.
    const ShaderParams background_params = INITIAL_BACKGROUND_PARAMS;
    const ShaderParams final_pass_params = INITIAL_FINAL_PASS_PARAMS;
    gpu::Buffer camera_buffer =
        gpu::create_buffer_with_contents(device, "Camera Buffer", bytes_of(camera_uniform), UNIFORM_BUFFER_USAGE);
    // Scenes that bind the identity draw in clip space directly.
    const gpu::Buffer no_camera_buffer =
        gpu::create_buffer_with_contents(device, "No Camera Buffer", bytes_of(CameraUniform{}), UNIFORM_BUFFER_USAGE);
    gpu::Buffer background_params_buffer = gpu::create_buffer_with_contents(
        device, "Background params buffer", bytes_of(background_params), UNIFORM_BUFFER_USAGE);
    gpu::Buffer final_pass_params_buffer = gpu::create_buffer_with_contents(
        device, "Final pass params buffer", bytes_of(final_pass_params), UNIFORM_BUFFER_USAGE);

    // Shared layouts and the uniform groups. Two groups share a label; fields keep them apart.
    gpu::BindGroupLayout texture_layout = create_texture_bind_group_layout(device);
    gpu::BindGroupLayout uniform_layout = create_uniform_bind_group_layout(device);
    // The background and camera groups bind the same background_params_buffer, so one write to it
    // reaches both. The background and final groups share no_camera_buffer.
    gpu::BindGroup background_bind_group = create_uniform_bind_group(
        device, "uniform_bind_group_1", uniform_layout.get(), no_camera_buffer.get(), background_params_buffer.get());
    gpu::BindGroup camera_bind_group = create_uniform_bind_group(
        device, "uniform_bind_group_2", uniform_layout.get(), camera_buffer.get(), background_params_buffer.get());
    gpu::BindGroup final_params_bind_group = create_uniform_bind_group(
        device, "uniform_bind_group_2", uniform_layout.get(), no_camera_buffer.get(), final_pass_params_buffer.get());

    // Unlike the other targets, this one takes surface_format rather than its sRGB form.
    TextureBundle previous_scene_texture = create_render_target(device, surface_format, COPYABLE_TARGET_USAGE);
    gpu::BindGroup previous_scene_bind_group =
        create_texture_bind_group(device, texture_layout.get(), previous_scene_texture);

    // Created before the render objects, which read its packed smoke texture view.
    SmokeSimulationBuild smoke = create_smoke_simulation(device);

    std::vector<TextureBundle> slide_textures = load_slides(device, queue, surface_format);
    std::vector<gpu::BindGroup> slide_bind_groups;
    for (const auto& slide : slide_textures) {
        slide_bind_groups.push_back(create_texture_bind_group(device, texture_layout.get(), slide));
    }

    // One shader module per SCENE_PIPELINE_SETTINGS entry, at the same index. The lambda below
    // turns a ScenePipeline value into that index, so the enum's order must match the settings'
    // order.
    std::array<gpu::ShaderModule, SCENE_PIPELINE_SETTINGS.size()> modules;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        modules[i] = create_shader_module(device, SCENE_PIPELINE_SETTINGS[i].module_file);
    }
    // Captures modules by reference; every scene pipeline renders to target_format.
    const auto pipeline = [&](ScenePipeline which, const gpu::PipelineLayout& layout) {
        const auto index = static_cast<std::size_t>(which);
        return create_scene_pipeline(device, SCENE_PIPELINE_SETTINGS[index], layout.get(), modules[index].get(),
                                     target_format);
    };

    SmokeRenderObjects smoke_render = create_smoke_render_objects(device, smoke.volumes.packed_smoke_texture.view.get());
    const gpu::PipelineLayout smoke_render_layout =
        create_smoke_render_pipeline_layout(device, smoke_render.smoke_render_bind_group_layout.get(),
                                            uniform_layout.get(), smoke_render.zeltras_bind_group_layout.get());

    gpu::RenderPipeline smoke_render_pipeline = pipeline(ScenePipeline::SmokeRender, smoke_render_layout);
    // cd_render_layout serves both the CD pipeline and the first Star Wars pass. simple_layout,
    // built on the texture and uniform layouts, serves the second Star Wars pass, the ocean and
    // the simple pipeline.
    const gpu::PipelineLayout cd_render_layout = create_cd_render_pipeline_layout(device, uniform_layout.get());
    gpu::RenderPipeline cd_render_pipeline = pipeline(ScenePipeline::CdRender, cd_render_layout);
    gpu::RenderPipeline starwars_pass1_pipeline = pipeline(ScenePipeline::StarwarsPass1, cd_render_layout);
    const gpu::PipelineLayout simple_layout =
        create_simple_pipeline_layout(device, texture_layout.get(), uniform_layout.get());
    gpu::RenderPipeline starwars_pass2_pipeline = pipeline(ScenePipeline::StarwarsPass2, simple_layout);
    gpu::RenderPipeline ocean_pipeline = pipeline(ScenePipeline::Ocean, simple_layout);
    gpu::RenderPipeline simple_pipeline = pipeline(ScenePipeline::Simple, simple_layout);

    // The three targets share target_format; only the effect target lacks CopyDst.
    TextureBundle composite_target = create_render_target(device, target_format, COPYABLE_TARGET_USAGE);
    TextureBundle model_target = create_render_target(device, target_format, COPYABLE_TARGET_USAGE);
    TextureBundle effect_target = create_render_target(device, target_format, EFFECT_TARGET_USAGE);
    gpu::BindGroup effect_target_bind_group = create_texture_bind_group(device, texture_layout.get(), effect_target);
    gpu::BindGroup composite_target_bind_group =
        create_texture_bind_group(device, texture_layout.get(), composite_target);
    gpu::BindGroup model_target_bind_group = create_texture_bind_group(device, texture_layout.get(), model_target);

    // A load failure is a fatal stop; the loaded materials are dropped and the state keeps the
    // model without them.
    LoadedModel obj_model = load_obj_model("pewpew.obj", device, MODEL_SCALE).value_or_stop();
    obj_model.materials.clear();

    const TextureBundle ocean_texture = load_ocean_texture(device, queue, target_format);
    gpu::BindGroup ocean_bind_group = create_texture_bind_group(device, texture_layout.get(), ocean_texture);
    // Built on the zeltras layout from smoke_render, so it must follow
    // create_smoke_render_objects.
    SmokeBeams beams = create_smoke_beams(device, smoke_render.zeltras_bind_group_layout.get());

    // The music starts last, once everything it plays over exists.
    SharedPlayer player = music.create_player();
    // start_playing takes the SharedPlayer by value and so gets its own copy of the handle, while
    // player stays available to move into the state.
    music.start_playing(player);
    // Each instant is read only after the music has started, so no instant of the timeline comes
    // before playback begins. The five reads are separate, so a test clock can give each its own
    // value.
    const Instant scene_start = clock();
    const Instant demo_start = clock();
    const Instant last_frame = clock();
    const Instant last_beat = clock();
    const Instant fps_window_start = clock();

    // Designated initializers must follow DemoState's member order. The instance arrays and rng
    // are copied out of scatter, and clock is moved in, so it is not used after this point.
    return DemoState{
        .instances = scatter.instances,
        .cd_instances = scatter.cd_instances,
        .starwars_instances = scatter.starwars_instances,
        .rng = scatter.rng,
        .camera_setup = camera_setup,
        .camera_uniform = camera_uniform,
        .background_params = background_params,
        .final_pass_params = final_pass_params,
        .clock = std::move(clock),
        .scene_index = INITIAL_SCENE_INDEX,
        .scene_kind = INITIAL_SCENE_KIND,
        .scene_param = INITIAL_SCENE_PARAM,
        .transition_style = INITIAL_TRANSITION_STYLE,
        .transition_length = INITIAL_TRANSITION_LENGTH,
        .next_start = INITIAL_NEXT_START,
        .last_row = 0,
        .scene_start = scene_start,
        .demo_start = demo_start,
        .last_frame = last_frame,
        .last_beat = last_beat,
        .fps_window_start = fps_window_start,
        .frame_counter = 0,
        .slide_textures = std::move(slide_textures),
        .slide_bind_groups = std::move(slide_bind_groups),
        .obj_model = std::move(obj_model),
        .player = std::move(player),
        .quad = std::move(quad),
        .instance_buffer = std::move(instance_buffer),
        .cd_instance_buffer = std::move(cd_instance_buffer),
        .starwars_instance_buffer = std::move(starwars_instance_buffer),
        .camera_buffer = std::move(camera_buffer),
        .background_params_buffer = std::move(background_params_buffer),
        .final_pass_params_buffer = std::move(final_pass_params_buffer),
        .texture_bind_group_layout = std::move(texture_layout),
        .uniform_bind_group_layout = std::move(uniform_layout),
        .background_bind_group = std::move(background_bind_group),
        .camera_bind_group = std::move(camera_bind_group),
        .final_params_bind_group = std::move(final_params_bind_group),
        .previous_scene_bind_group = std::move(previous_scene_bind_group),
        .effect_target_bind_group = std::move(effect_target_bind_group),
        .composite_target_bind_group = std::move(composite_target_bind_group),
        .model_target_bind_group = std::move(model_target_bind_group),
        .ocean_bind_group = std::move(ocean_bind_group),
        .previous_scene_texture = std::move(previous_scene_texture),
        .composite_target = std::move(composite_target),
        .model_target = std::move(model_target),
        .effect_target = std::move(effect_target),
        .smoke_render_pipeline = std::move(smoke_render_pipeline),
        .cd_render_pipeline = std::move(cd_render_pipeline),
        .starwars_pass1_pipeline = std::move(starwars_pass1_pipeline),
        .starwars_pass2_pipeline = std::move(starwars_pass2_pipeline),
        .ocean_pipeline = std::move(ocean_pipeline),
        .simple_pipeline = std::move(simple_pipeline),
        .smoke = std::move(smoke.simulation),
        .smoke_render_bind_group_layout = std::move(smoke_render.smoke_render_bind_group_layout),
        .smoke_render_bind_group = std::move(smoke_render.smoke_render_bind_group),
        .beams = std::move(beams),
    };
}

}  // namespace zeltra
