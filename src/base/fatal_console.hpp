#pragma once
// A fatal message on a console that closes with the process, as a Windows program started from
// Explorer has, would vanish before anyone read it.

namespace zeltra {

// Where a person can read and answer the program's own console (base/fatal_console_reader.hpp):
// hides the program's other windows, which would cover it, and waits until the user presses
// Enter. Anywhere else, and on Linux, it returns at once. The music is silenced before (base/fatal.hpp).
void hold_fatal_message();

}  // namespace zeltra
