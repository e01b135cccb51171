// X11: the surface source is the window's Xlib display and window.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

#include "app/native_surface.hpp"

namespace zeltra {
namespace {

// Gives SDL's window-manager info for an X11 window, or nothing when SDL cannot provide it or the
// window runs under another window system.
std::optional<SDL_SysWMinfo> x11_info(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in before it is called.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

}  // namespace

const char* native_video_driver() { return "x11"; }

gpu::Surface create_native_surface(WGPUInstance instance, SDL_Window* window) {
    const auto info = x11_info(window);
    // A window that is not under X11 gets an empty surface.
    if (!info) return {};
    WGPUSurfaceSourceXlibWindow source{};
    source.chain.sType = WGPUSType_SurfaceSourceXlibWindow;
    source.display = info->info.x11.display;
    source.window = info->info.x11.window;
    return surface_from_source(instance, source.chain);
}

void sync_window_system(SDL_Window* window) {
    // XSync returns once the X server has handled every request sent so far, and False keeps the
    // queued events. A window that is not under X11 gets no wait.
    if (const auto info = x11_info(window)) XSync(info->info.x11.display, False);
}

}  // namespace zeltra
