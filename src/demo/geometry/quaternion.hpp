#pragma once
// Rotations as the scenes build them: quaternions stored x, y, z, w and used unnormalised.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "demo/geometry/scene_instance.hpp"

namespace zeltra {

// (axis x sin(angle / 2), cos(angle / 2)) about a unit axis, angle in radians.
inline glm::quat axis_rotation(const glm::vec3& axis, float angle) {
    const float s = std::sin(angle / 2.0f);
    return quaternion_xyzw(axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2.0f));
}

}  // namespace zeltra
