#pragma once
// The DLLs beside the Windows program (Dawn's, libxmp's), made ready before the first call into
// them. The program imports them delay-loaded, so that the loader does not refuse to start it
// without a word when one is missing, replaced by a build that lacks a function the program
// calls, or missing a part of the Visual C++ runtime it needs: the program names the file and
// says what to do instead (base/library_failure.hpp).

namespace zeltra {

// Loads each from the program's folder and checks that libxmp's, which users may replace, has
// every function the program calls from it; a fatal stop otherwise. Linked directly on Linux:
// there it does nothing.
void load_program_libraries();

}  // namespace zeltra
