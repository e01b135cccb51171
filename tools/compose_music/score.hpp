#pragma once
// The whole module: header, order list, the 26 patterns with the tempo course, and the
// synthesised instruments.
#include "xm_module.hpp"

namespace zeltra {

xm::Module compose_module();

}  // namespace zeltra
