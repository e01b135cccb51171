#include "gpu/dawn_library.hpp"

namespace zeltra::gpu {

// Linked directly: the dynamic loader has loaded it, or the program never started.
void load_dawn_library() {}

}  // namespace zeltra::gpu
