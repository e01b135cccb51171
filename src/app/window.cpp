/*
 * Builds the program's one SDL window and reads its drawable size in pixels.
 */
#include "app/window.hpp"

#include <string>

#include "base/fatal.hpp"

namespace zeltra {

SharedWindow create_window() {
    constexpr int requested_width = 1920;
    constexpr int requested_height = 1080;
    // Fullscreen-desktop takes the desktop's size, so the window need not end up at the requested
    // size; inner_size reads the size it really got.
    SDL_Window* window =
        SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, requested_width,
                         requested_height, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) fatal_stop(std::string("the window cannot be built: ") + SDL_GetError());
    SDL_ShowCursor(SDL_DISABLE);  // the outcome does not matter
    // The shared pointer destroys the window with SDL_DestroyWindow once its last holder lets go
    // of it.
    return {window, SDL_DestroyWindow};
}

WindowSize inner_size(SDL_Window* window) {
    int width = 0;
    int height = 0;
    // Pixels rather than SDL's screen coordinates, which differ on high-DPI displays.
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

}  // namespace zeltra
