#pragma once
// The one window, shared by its holders (the app state, the redraw handle, the surface);
// it is destroyed with the last of them.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

namespace zeltra {

using SharedWindow = std::shared_ptr<SDL_Window>;

inline constexpr const char* WINDOW_TITLE = "zeltra demo";

// Borderless fullscreen on the current monitor, requested at 1920 x 1080, cursor hidden.
SharedWindow create_window();

struct WindowSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The client area in physical pixels.
WindowSize inner_size(SDL_Window* window);

}  // namespace zeltra
