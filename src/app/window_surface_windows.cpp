// Windows: the surface source is the window's HWND and its module's instance.
#include <SDL2/SDL_syswm.h>

#include "app/native_surface.hpp"

namespace zeltra {

const char* native_video_driver() { return "windows"; }

gpu::Surface create_native_surface(WGPUInstance instance, SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WINDOWS) return {};
    WGPUSurfaceSourceWindowsHWND source{};
    source.chain.sType = WGPUSType_SurfaceSourceWindowsHWND;
    source.hinstance = info.info.win.hinstance;
    source.hwnd = info.info.win.window;
    return surface_from_source(instance, source.chain);
}

// No display server stands between the program and its window: nothing to wait for.
void sync_window_system(SDL_Window*) {}

}  // namespace zeltra
