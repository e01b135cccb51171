#pragma once
// When two paths name the same embedded entry. Both "/" and "\" separate components; empty
// pieces and a "." anywhere but first place are dropped; ".." stays; a root or a drive prefix
// such as "C:" is a component of its own, so such a path never equals a relative one.
// Components compare byte for byte.
#include <string_view>

namespace zeltra {

bool embedded_paths_equal(std::string_view a, std::string_view b);

}  // namespace zeltra
