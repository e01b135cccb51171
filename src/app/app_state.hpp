#pragma once
// The shell's state: the GPU context, the surface and what a frame draws with.
#include <cstdint>

#include "app/task.hpp"
#include "app/window.hpp"
#include "app/window_surface.hpp"
#include "demo/frame/demo_state.hpp"
#include "gpu/handle.hpp"
#include "gpu/surface_configuration.hpp"

namespace zeltra {

// The configuration last given to the surface; its one extra view format is the sRGB form
// of its format, so frames can always draw in sRGB.
struct SurfaceConfig {
    gpu::SurfaceSettings settings;
    WGPUTextureFormat view_format;

    WGPUSurfaceConfiguration for_device(WGPUDevice device) const {
        return gpu::surface_configuration(device, settings, {&view_format, 1});
    }
};

// Members are destroyed in reverse order of declaration, so this order releases the surface
// first and the window last; the instance's handle goes before them, as what was made from it
// keeps it alive.
struct AppState {
    SharedWindow window;
    TextureBundle depth_texture;
    DemoState demo;
    gpu::RenderPipeline final_pipeline;
    SurfaceConfig config;
    gpu::Queue queue;
    gpu::Device device;
    WindowSurface surface;
    gpu::Instance instance;  // for waiting on the queue
    // Start-up's uploads travel with the first frame; after it their staging copies are freed.
    bool start_up_memory_returned = false;
};

Task<AppState> init_app_state(SharedWindow window);

void resize_surface(AppState& app, std::uint32_t width, std::uint32_t height);

void render_frame(AppState& app);

}  // namespace zeltra
