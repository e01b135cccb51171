#include "app/window_surface.hpp"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

#include "gpu/string_view.hpp"

namespace zeltra {
namespace {

std::optional<SDL_SysWMinfo> x11_info(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

}  // namespace

WindowSurface create_window_surface(WGPUInstance instance, SharedWindow window) {
    const auto info = x11_info(window.get());
    if (!info) return {};
    WGPUSurfaceSourceXlibWindow source{};
    source.chain.sType = WGPUSType_SurfaceSourceXlibWindow;
    source.display = info->info.x11.display;
    source.window = info->info.x11.window;
    WGPUSurfaceDescriptor descriptor{};
    descriptor.nextInChain = &source.chain;
    descriptor.label = gpu::no_label;
    return {gpu::Surface(wgpuInstanceCreateSurface(instance, &descriptor)), std::move(window)};
}

void configure_window_surface(const WindowSurface& surface, const WGPUSurfaceConfiguration& configuration) {
    wgpuSurfaceConfigure(surface.surface.get(), &configuration);
    if (const auto info = x11_info(surface.window.get())) XSync(info->info.x11.display, False);
}

WGPUBackendType native_backend() { return WGPUBackendType_Vulkan; }

}  // namespace zeltra
