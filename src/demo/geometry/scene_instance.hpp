#pragma once
// One animated object of the scenes, on the CPU side only.
#include <cstddef>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zeltra {

// glm's four-float constructor takes w first; this one takes the components in stored order.
constexpr glm::quat quaternion_xyzw(float x, float y, float z, float w) { return glm::quat(w, x, y, z); }

struct SceneInstance {
    glm::quat rotation;  // used as stored, never normalised: a longer quaternion also scales
    glm::vec2 tex_offset;
    glm::vec3 position;
    glm::vec3 scale;
};

// Quaternions must be stored x, y, z, w throughout; a build that flips glm to w first breaks this.
static_assert(offsetof(glm::quat, x) == 0 && offsetof(glm::quat, w) == 12);

}  // namespace zeltra
