/*
 * Builds the app's GPU state at start-up and then serves the surface for resizes and frames.
 * init_app_state creates, in order, the instance, the window surface, an adapter that can present
 * to that surface, the device and its queue. It then picks surface settings from the surface's
 * capabilities, configures the surface, and builds the demo, the depth texture and the final
 * pipeline. resize_surface and render_frame work on the AppState it returns. The first rendered
 * frame also hands start-up's freed memory back to the system once, guarded by a flag in that
 * state.
 */
#include "app/app_state.hpp"

#include <span>
#include <string>
#include <variant>

#include "app/final_pipeline.hpp"
#include "app/freed_heap.hpp"
#include "app/surface_settings.hpp"
#include "base/fatal.hpp"
#include "base/log.hpp"
#include "demo/frame/scene_passes.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/frame/update_demo.hpp"
#include "gpu/describe.hpp"
#include "gpu/device_setup.hpp"
#include "gpu/format_name.hpp"
#include "gpu/pass_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "gpu/srgb_format.hpp"
#include "gpu/wait.hpp"

namespace zeltra {

namespace {

using log::app_target;

// Joins the format names with commas inside brackets; an empty span gives "[]".
std::string describe_formats(std::span<const WGPUTextureFormat> formats) {
    std::string list;
    for (const auto format : formats) list += (list.empty() ? "" : ", ") + gpu::format_name(format);
    return "[" + list + "]";
}

// The surface's capabilities for the adapter, freed when this goes.
struct SurfaceCapabilities {
    WGPUSurfaceCapabilities lists{};
    SurfaceCapabilities(WGPUSurface surface, WGPUAdapter adapter) {
        check(wgpuSurfaceGetCapabilities(surface, adapter, &lists) == WGPUStatus_Success,
              "the surface's capabilities cannot be read");
    }
    ~SurfaceCapabilities() { wgpuSurfaceCapabilitiesFreeMembers(lists); }
    // The arrays in lists belong to the library until the destructor frees them, so a copy would
    // free the same arrays twice.
    SurfaceCapabilities(const SurfaceCapabilities&) = delete;
    SurfaceCapabilities& operator=(const SurfaceCapabilities&) = delete;

    // These spans point into lists and stay valid only while this object lives.
    std::span<const WGPUTextureFormat> formats() const { return {lists.formats, lists.formatCount}; }
    std::span<const WGPUPresentMode> present_modes() const { return {lists.presentModes, lists.presentModeCount}; }
    std::span<const WGPUCompositeAlphaMode> alpha_modes() const { return {lists.alphaModes, lists.alphaModeCount}; }
};

// Builds the full configuration from the stored settings each time, with the sRGB view format, so
// a resize only has to change the settings.
void configure(const WindowSurface& surface, WGPUDevice device, const SurfaceConfig& config) {
    configure_window_surface(surface, config.for_device(device));
}

void configure(const AppState& app) { configure(app.surface, app.device.get(), app.config); }

// Dawn frees the staging copies of start-up's uploads when it sees that the GPU has run the
// submission that carries them, the first frame's; processing events lets it look. glibc keeps
// those pages, some 200 MB of slides, so they are handed back once, then.
void return_start_up_memory(AppState& app) {
    // Waiting first makes sure the first frame's submission has run, so processing events can
    // release the staging copies before the trim.
    gpu::wait_for_submitted_work(app.instance.get(), app.queue.get());
    wgpuInstanceProcessEvents(app.instance.get());
    return_freed_heap();
    app.start_up_memory_returned = true;
}

}  // namespace

Task<AppState> init_app_state(SharedWindow window) {
    const auto window_size = inner_size(window.get());
    const auto size = at_least_one_pixel({window_size.width, window_size.height});
    log::info(app_target, "Size {}x{}", size.width, size.height);
    log::info(app_target, "Setting up the GPU");

    auto instance = gpu::create_instance();
    check(static_cast<bool>(instance), "the GPU instance cannot be created");
    log::info(app_target, "Instance with the Vulkan and Metal back ends");

    auto surface = create_window_surface(instance.get(), window);
    check(static_cast<bool>(surface.surface), "the surface cannot be created for the window");

    auto adapter_options = gpu::default_adapter_options();
    // The adapter must be able to present to this surface; if none can, the check below stops the
    // program with the reason.
    adapter_options.powerPreference = WGPUPowerPreference_HighPerformance;
    adapter_options.backendType = native_backend();
    adapter_options.compatibleSurface = surface.surface.get();
    auto adapter = gpu::request_adapter(instance.get(), adapter_options);
    check(static_cast<bool>(adapter.object), "no Vulkan adapter can present to the window (" + adapter.failure +
                                                 "): the program needs a GPU driver with Vulkan support");
    log::info(app_target, "Adapter {}", gpu::describe_adapter(adapter.object.get()));

    auto device = gpu::request_device(instance.get(), adapter.object.get());
    check(static_cast<bool>(device.object), "the device request failed: " + device.failure);
    // The queue is taken from the device here, before the device handle moves into AppState.
    gpu::Queue queue(wgpuDeviceGetQueue(device.object.get()));
    log::info(app_target, "Limits {}", gpu::describe_limits(gpu::device_limits(device.object.get())));

    // The capabilities live until this coroutine ends, which outlasts the spans given to
    // choose_surface_settings.
    const SurfaceCapabilities capabilities(surface.surface.get(), adapter.object.get());
    log::info(app_target, "Surface formats {}", describe_formats(capabilities.formats()));
    const auto choice =
        choose_surface_settings(capabilities.formats(), capabilities.present_modes(), capabilities.alpha_modes());
    // The choice is either a SurfaceChoice or a message. A message stops the program, so the get
    // below always finds a SurfaceChoice.
    if (const auto* failure = std::get_if<std::string>(&choice)) fatal_stop(*failure);
    const auto& chosen = std::get<SurfaceChoice>(choice);

    const SurfaceConfig config{.settings = {.format = chosen.format,
                                            .width = size.width,
                                            .height = size.height,
                                            .present_mode = chosen.present_mode,
                                            .alpha_mode = chosen.alpha_mode},
                               .view_format = gpu::srgb_form(chosen.format)};
    configure(surface, device.object.get(), config);

    // The final module is made before build_demo_state. It serves only the pipeline and is
    // released when this coroutine returns.
    gpu::ShaderModule final_module = create_shader_module(device.object.get(), "shaderpassfinal.wgsl");
    DemoState demo = build_demo_state(device.object.get(), queue.get(), chosen.format);
    TextureBundle depth_texture = create_depth_texture(device.object.get());
    gpu::RenderPipeline final_pipeline =
        create_final_pipeline(device.object.get(), final_module.get(), demo.texture_bind_group_layout.get(),
                              demo.uniform_bind_group_layout.get(), chosen.format);

    // The designated initializers follow AppState's declaration order, which decides the order in
    // which the members are destroyed.
    co_return AppState{.window = std::move(window),
                       .depth_texture = std::move(depth_texture),
                       .demo = std::move(demo),
                       .final_pipeline = std::move(final_pipeline),
                       .config = config,
                       .queue = std::move(queue),
                       .device = std::move(device.object),
                       .surface = std::move(surface),
                       .instance = std::move(instance)};
}

void resize_surface(AppState& app, std::uint32_t width, std::uint32_t height) {
    // When resized_surface_size gives no size, the surface keeps its previous configuration and
    // aspect.
    const auto size = resized_surface_size({width, height});
    if (!size) return;
    // The camera's aspect follows the new size: 1920 by 1080 gives about 1.778.
    app.demo.camera_setup.aspect = static_cast<float>(size->width) / static_cast<float>(size->height);
    app.config.settings.width = size->width;
    app.config.settings.height = size->height;
    // Reconfigures with the stored view format, so frames still draw in sRGB after a resize.
    configure(app);
}

void render_frame(AppState& app) {
    WGPUSurfaceTexture acquired{};
    wgpuSurfaceGetCurrentTexture(app.surface.surface.get(), &acquired);
    // Wrapped at once so the acquired texture is released on every early return below.
    gpu::Texture texture(acquired.texture);
    switch (acquired.status) {
        case WGPUSurfaceGetCurrentTextureStatus_SuccessOptimal:
        case WGPUSurfaceGetCurrentTextureStatus_SuccessSuboptimal:
            break;
        case WGPUSurfaceGetCurrentTextureStatus_Outdated:
        case WGPUSurfaceGetCurrentTextureStatus_Lost:
            // The window changed under the surface; the next frame gets a fresh texture.
            configure(app);
            return;
        default:
            return;  // a timeout or a passing error: skip this frame only
    }

    auto view_descriptor = gpu::default_texture_view_descriptor();
    // The view uses the sRGB view format, so the surface stores the passes' linear output
    // sRGB-encoded.
    view_descriptor.format = app.config.view_format;
    gpu::TextureView view(wgpuTextureCreateView(texture.get(), &view_descriptor));
    const auto encoder_descriptor = gpu::command_encoder_descriptor("Render Encoder");
    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(app.device.get(), &encoder_descriptor));

    update_demo(app.demo, app.queue.get(), encoder.get());
    record_scene_passes(app.demo, view.get(), app.depth_texture.view.get(), app.final_pipeline.get(), encoder.get());

    const gpu::CommandBuffer commands(wgpuCommandEncoderFinish(encoder.get(), nullptr));
    const WGPUCommandBuffer submitted = commands.get();
    wgpuQueueSubmit(app.queue.get(), 1, &submitted);
    // Presenting after the submit puts this frame's commands in the queue before the texture is
    // shown.
    wgpuSurfacePresent(app.surface.surface.get());
    texture.reset();
    view.reset();
    // Runs once only, after the first submission, which carries start-up's uploads.
    if (!app.start_up_memory_returned) return_start_up_memory(app);
}

}  // namespace zeltra
