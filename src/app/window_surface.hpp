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

// Configures the surface and waits until the window system has taken in what that asked of it.
// The swapchain's shared-memory images are attached by the display server asynchronously; a
// surface released before the server got to them (a close request during start-up, resizes in
// quick succession) would make it refuse the attachment, and the X error ends the process.
void configure_window_surface(const WindowSurface& surface, const WGPUSurfaceConfiguration& configuration);

// The native back end the program asks for on this platform.
WGPUBackendType native_backend();

}  // namespace zeltra
