#include "app/freed_heap.hpp"

namespace zeltra {

// The Windows heap gives large freed blocks back by itself.
void return_freed_heap() {}

}  // namespace zeltra
