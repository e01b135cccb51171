#pragma once
// The GPU surface of the window: the one place that knows the window system's handles.
#include "app/window.hpp"
#include "gpu/handle.hpp"

namespace zeltra {

// The surface keeps its own handle of the window it presents to.
struct WindowSurface {
    gpu::Surface surface;
    SharedWindow window;
};

// Empty surface when the window system or the implementation refuses.
WindowSurface create_window_surface(WGPUInstance instance, SharedWindow window);

// The native back end the program asks for on this platform.
WGPUBackendType native_backend();

}  // namespace zeltra
