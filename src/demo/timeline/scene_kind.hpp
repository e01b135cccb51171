#pragma once
// What a timeline row shows; the meaning of its `param` depends on the kind.
#include <cstdint>

namespace zeltra {

enum class SceneKind : std::uint32_t {
    Slide = 0,     // param: slide index
    Blank = 1,     // param unused
    Cd = 2,        // param: slide index of the composite pass
    Starwars = 3,  // param: slide index of the composite pass
    Ocean = 4,     // param: slide index of the composite pass
    Smoke = 5,     // param: number of beams, 1 to 4
};

}  // namespace zeltra
