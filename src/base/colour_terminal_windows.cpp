#include "base/colour_terminal.hpp"

#include <windows.h>

namespace zeltra::log {

bool stderr_shows_colour() {
    const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    // A file or a pipe has no console mode.
    if (!GetConsoleMode(output, &mode)) return false;
    return SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace zeltra::log
