#pragma once

namespace zeltra::log {

// Whether standard error is a terminal that shows colour escapes. A Windows console shows them
// once asked to, which this does.
bool stderr_shows_colour();

}  // namespace zeltra::log
