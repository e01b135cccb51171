#include "base/program_libraries.hpp"

namespace zeltra {

// The dynamic loader has loaded the libraries, or the program never started.
void load_program_libraries() {}

}  // namespace zeltra
