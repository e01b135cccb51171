#include "app/window_surface.hpp"

#include <SDL2/SDL_syswm.h>

#include "gpu/string_view.hpp"

namespace zeltra {

WindowSurface create_window_surface(WGPUInstance instance, SharedWindow window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.get(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    WGPUSurfaceSourceXlibWindow source{};
    source.chain.sType = WGPUSType_SurfaceSourceXlibWindow;
    source.display = info.info.x11.display;
    source.window = info.info.x11.window;
    WGPUSurfaceDescriptor descriptor{};
    descriptor.nextInChain = &source.chain;
    descriptor.label = gpu::no_label;
    return {gpu::Surface(wgpuInstanceCreateSurface(instance, &descriptor)), std::move(window)};
}

WGPUBackendType native_backend() { return WGPUBackendType_Vulkan; }

}  // namespace zeltra
