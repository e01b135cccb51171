/*
 * Creates the window's GPU surface and configures it, and leaves the window system's handles to
 * the platform file.
 */
#include "app/window_surface.hpp"

#include "app/native_surface.hpp"
#include "gpu/string_view.hpp"

namespace zeltra {

gpu::Surface surface_from_source(WGPUInstance instance, WGPUChainedStruct& source) {
    WGPUSurfaceDescriptor descriptor{};
    // The descriptor only points to the platform's source struct, so that struct must still be
    // alive when the instance creates the surface.
    descriptor.nextInChain = &source;
    descriptor.label = gpu::no_label;
    return gpu::Surface(wgpuInstanceCreateSurface(instance, &descriptor));
}

WindowSurface create_window_surface(WGPUInstance instance, SharedWindow window) {
    auto surface = create_native_surface(instance, window.get());
    if (!surface) return {};
    // The surface takes over the window handle, which keeps the window alive for as long as the
    // surface presents to it.
    return {std::move(surface), std::move(window)};
}

void configure_window_surface(const WindowSurface& surface, const WGPUSurfaceConfiguration& configuration) {
    wgpuSurfaceConfigure(surface.surface.get(), &configuration);
    // This runs after the configure call, so that the wait covers what the new configuration asked
    // of the window system.
    sync_window_system(surface.window.get());
}

// The same back end is returned whichever platform file is built.
WGPUBackendType native_backend() { return WGPUBackendType_Vulkan; }

}  // namespace zeltra
