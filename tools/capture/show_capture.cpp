/*
 * Runs the demo without a window on a Vulkan device, one fixed step of a step clock at a time, and
 * hands back each step's music and, when asked, its picture. The demo's player is never played;
 * take_music pulls exactly the step's share of sample frames from it instead, so music and
 * pictures follow one clock. A step records the demo's update, the scene passes when needed and
 * the read-back copy into one encoder, then submits it and waits. It then reads the frame, and
 * only after that advances the clock. last_row_start_seconds runs a separate player from the start
 * to time the timeline's last row.
 */
#include "capture/show_capture.hpp"

#include "app/final_pipeline.hpp"
#include "audio/xm_module.hpp"
#include "base/fatal.hpp"
#include "capture/capture_plan.hpp"
#include "demo/frame/render_target.hpp"
#include "demo/frame/scene_passes.hpp"
#include "demo/frame/update_demo.hpp"
#include "demo/timeline/scene_switch.hpp"
#include "gpu/device_setup.hpp"
#include "gpu/pass_descriptors.hpp"
#include "gpu/wait.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra::capture {
namespace {

XmPlayer embedded_music_player() {
    const EmbeddedEntry* file = find_file("music.xm");
    check(file != nullptr, "\"music.xm\" is not an embedded file");
    // The player renders at CAPTURE_SAMPLE_RATE, the same rate main writes into the WAV header.
    return XmPlayer(parse_xm(file->contents).value_or_stop(), static_cast<float>(CAPTURE_SAMPLE_RATE));
}

// Nothing plays it: the capture takes its samples step by step.
MusicStart unplayed_music() {
    return {.create_player = [] { return SharedPlayer(embedded_music_player()); },
            .start_playing = [](SharedPlayer) {}};
}

CaptureGpu create_capture_gpu() {
    CaptureGpu gpu{.instance = gpu::create_instance(), .device = {}, .queue = {}};
    check(static_cast<bool>(gpu.instance), "the GPU instance cannot be created");
    WGPURequestAdapterOptions options = gpu::default_adapter_options();
    // Vulkan is asked for by name; no other backend is tried when it is missing.
    options.backendType = WGPUBackendType_Vulkan;
    auto adapter = gpu::request_adapter(gpu.instance.get(), options);
    check(static_cast<bool>(adapter.object), "no Vulkan adapter: " + adapter.failure);
    auto device = gpu::request_device(gpu.instance.get(), adapter.object.get());
    check(static_cast<bool>(device.object), "the device request failed: " + device.failure);
    gpu.device = std::move(device.object);
    gpu.queue = gpu::Queue(wgpuDeviceGetQueue(gpu.device.get()));
    return gpu;
}

// The next step's switch copies the picture on screen now, which the passes draw in every
// kind but a slide (the slide itself is copied) and a blank (cleared by its update). Only a
// row that fades, slides or blinks from it ever shows that copy: the next switch replaces it.
bool next_switch_shows_picture_of(const DemoState& demo) {
    // This is called after the step's samples are taken, so the player's position is where the
    // next step begins.
    if (!next_row_reached(demo.next_start, demo.player.position())) return false;
    if (demo.scene_kind == SceneKind::Slide || demo.scene_kind == SceneKind::Blank) return false;
    const std::size_t next_row = std::size_t{demo.scene_index} + 1;
    // The last row has no next one, and a row without a transition never shows the copied picture.
    return next_row < SCENE_TIMELINE.size() && SCENE_TIMELINE[next_row].transition_style != TransitionStyle::NoTransition;
}

}  // namespace

ShowCapture::ShowCapture(std::uint32_t steps_per_second)
    : steps_per_second_(steps_per_second),
      gpu_(create_capture_gpu()),
      clock_(steps_per_second),
      demo_(build_demo_state(gpu_.device.get(), gpu_.queue.get(), CAPTURE_SURFACE_FORMAT, unplayed_music(),
                             clock_.source())),
      depth_(create_depth_texture(gpu_.device.get())),
      final_pipeline_(create_final_pipeline_for(gpu_.device.get(), demo_, CAPTURE_SURFACE_FORMAT)),
      frame_(create_render_target(gpu_.device.get(), CAPTURE_SURFACE_FORMAT,
                                  WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc)),
      readback_(gpu_.device.get()) {}

std::vector<float> ShowCapture::take_music() {
    // The clock's current step decides the count, which is why step advances the clock only at its
    // end.
    const std::uint64_t frames = sample_frames_in_step(clock_.step(), CAPTURE_SAMPLE_RATE, steps_per_second_);
    // Two floats per sample frame, left then right.
    std::vector<float> music(frames * 2);
    const PlayerLock player = demo_.player.lock();
    for (float& sample : music) {
        const auto next = player->next_sample();
        check(next.has_value(), "the music player cannot render");
        sample = *next;
    }
    return music;
}

StepOutput ShowCapture::step(bool write) {
    const auto encoder_descriptor = gpu::command_encoder_descriptor("Capture Encoder");
    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu_.device.get(), &encoder_descriptor));
    // Read before this step's update and samples, so the frames table records the tracker position
    // as the step begins.
    const TrackerPosition position = demo_.player.position();
    update_demo(demo_, gpu_.queue.get(), encoder.get());
    StepOutput output{.music = take_music(), .frame = std::nullopt};

    // Steps that are not written still draw when the next step's switch will copy the picture;
    // otherwise the passes are skipped.
    if (write || next_switch_shows_picture_of(demo_)) {
        record_scene_passes(demo_, frame_.view.get(), depth_.view.get(), final_pipeline_.get(), encoder.get());
    }
    if (write) readback_.record_copy(encoder.get(), frame_.texture.get());
    const gpu::CommandBuffer commands(wgpuCommandEncoderFinish(encoder.get(), nullptr));
    const WGPUCommandBuffer submitted = commands.get();
    wgpuQueueSubmit(gpu_.queue.get(), 1, &submitted);
    // Waiting here means the read-back and the next step's update see this step's GPU work done.
    gpu::wait_for_submitted_work(gpu_.instance.get(), gpu_.queue.get());

    if (write) {
        output.frame = CapturedFrame{.step = clock_.step(),
                                     .position = position,
                                     .timeline_row = demo_.scene_index,
                                     .rgba = readback_.read_rgba(gpu_.instance.get())};
    }
    clock_.advance();
    return output;
}

double last_row_start_seconds() {
    XmPlayer player = embedded_music_player();
    const TimelinePosition last_start = SCENE_TIMELINE.back().start();
    std::uint64_t sample_frames = 0;
    // Counts sample frames until the player reaches the last row's order and row, so the result is
    // that row's start in seconds of music.
    while (TimelinePosition{player.position().order, player.position().row} < last_start) {
        // A left sample renders the frame; its right sample follows.
        check(player.next_sample().has_value() && player.next_sample().has_value(), "the music player cannot render");
        ++sample_frames;
    }
    return static_cast<double>(sample_frames) / CAPTURE_SAMPLE_RATE;
}

}  // namespace zeltra::capture
