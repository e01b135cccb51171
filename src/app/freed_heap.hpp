#pragma once
// Hands heap memory the program has freed back to the system, where the C library keeps it.

namespace zeltra {

// On glibc, trims the free pages of every arena; with other C libraries it does nothing.
void return_freed_heap();

}  // namespace zeltra
