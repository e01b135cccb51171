#pragma once
// A fatal message on a console that closes with the process, as a Windows program started from
// Explorer has, would vanish before anyone read it.

namespace zeltra {

// Where the program owns its console (Windows, started outside a terminal): hides the program's
// windows, which would cover the console, and waits until the user presses Enter. From a
// terminal, with no console, and on Linux it returns at once.
void hold_fatal_message();

}  // namespace zeltra
