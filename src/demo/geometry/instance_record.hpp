#pragma once
// The per-instance vertex data every render pipeline reads through buffer slot 1.
#include <cstddef>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "demo/geometry/scene_instance.hpp"

namespace zeltra {

struct SceneInstanceRecord {
    glm::mat4 model_matrix;  // column-major, column 3 the translation
    glm::vec2 tex_offset;
    float dot;  // z of the instance's rotated +Z axis; the shaders shade by it
};

static_assert(sizeof(SceneInstanceRecord) == 76);
static_assert(offsetof(SceneInstanceRecord, model_matrix) == 0);
static_assert(offsetof(SceneInstanceRecord, tex_offset) == 64);
static_assert(offsetof(SceneInstanceRecord, dot) == 72);

// One record per instance, in list order: model matrix = translation x scale x rotation.
std::vector<SceneInstanceRecord> to_instance_records(std::span<const SceneInstance> instances);

}  // namespace zeltra
