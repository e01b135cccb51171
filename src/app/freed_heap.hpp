#pragma once
// Hands heap memory the program has freed back to the system, where the C library keeps it.

namespace zeltra {

// On Linux (glibc) trims the free pages of every arena; on Windows there is nothing to do.
void return_freed_heap();

}  // namespace zeltra
