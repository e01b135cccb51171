/*
 * Calls glibc's malloc_trim with zero padding.
 */
#include <malloc.h>

#include "app/freed_heap.hpp"

namespace zeltra {

void return_freed_heap() { malloc_trim(0); }

}  // namespace zeltra
