#pragma once
// The window system's side of the window surface, one implementation per platform chosen by the
// build: the surface source of an SDL window and waiting for the window system.
#include <SDL2/SDL.h>

#include "gpu/handle.hpp"

namespace zeltra {

// The SDL video driver whose windows create_native_surface can present to. SDL would otherwise
// fall back to a window of its own that no surface can use where the window system cannot be
// reached, and the program would blame the surface instead of the display.
const char* native_video_driver();

// Empty when the window belongs to another window system or the implementation refuses.
gpu::Surface create_native_surface(WGPUInstance instance, SDL_Window* window);

// Returns once the window system has taken in what the last surface configuration asked of it.
void sync_window_system(SDL_Window* window);

// The surface made from a window system's chained source struct.
gpu::Surface surface_from_source(WGPUInstance instance, WGPUChainedStruct& source);

}  // namespace zeltra
