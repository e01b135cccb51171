/*
 * Colour on Linux depends only on whether standard error is a terminal.
 */
#include "base/colour_terminal.hpp"

#include <unistd.h>

namespace zeltra::log {

bool stderr_shows_colour() { return isatty(STDERR_FILENO) == 1; }

}  // namespace zeltra::log
