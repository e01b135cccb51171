#pragma once
// OBJ text to per-model vertex and index lists on the CPU, ready for upload.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/material_library.hpp"
#include "resources/mesh_vertex.hpp"
#include "resources/result.hpp"

namespace zeltra {

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, into `vertices`
    std::uint64_t material = 0;          // 0 also when the model names none
};

using MaterialLoader = std::function<Result<MaterialLibrary>(std::string)>;

// One MeshData per model, in the file's order. Faces are triangulated; every distinct
// position/texture/normal corner becomes one vertex, in order of first appearance. Positions
// are scaled, v becomes 1 - v, normals stay as written. A corner without texture coordinates
// or normals is a fatal stop. The reader's own errors are returned.
Result<std::vector<MeshData>> read_obj_meshes(std::string_view text, float scale, const MaterialLoader& load_material);

}  // namespace zeltra
