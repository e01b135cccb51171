#include "base/fatal_console.hpp"

namespace zeltra {

// The message stays in the terminal, or in the file standard error went to.
void hold_fatal_message() {}

}  // namespace zeltra
