#pragma once
// Dawn's library, made ready before the first call into it. On Windows the program loads the DLL
// at run time rather than the loader at start, so that a missing DLL, or a missing part of the
// Visual C++ runtime it needs, stops the program with a message that names the file and says
// what to install instead of the loader's refusal.

namespace zeltra::gpu {

void load_dawn_library();

}  // namespace zeltra::gpu
