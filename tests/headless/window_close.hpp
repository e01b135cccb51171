#pragma once
#include <string>

namespace zeltra::headless {

// What a window manager sends when the user closes a window: a WM_PROTOCOLS client message
// carrying WM_DELETE_WINDOW. (Destroying the window instead would kill an SDL client.)
bool send_close_request(const std::string& display_name, unsigned long window);

}  // namespace zeltra::headless
