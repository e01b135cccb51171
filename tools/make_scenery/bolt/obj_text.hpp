#pragma once
// Wavefront OBJ text of one object: positions, texture coordinates and normals, each written
// once and shared by index, faces as 1-based position/texture/normal triples.
#include <string>
#include <string_view>

#include "bolt/capsule_mesh.hpp"

namespace zeltra::scenery {

std::string to_obj_text(const MeshPolygons& mesh, std::string_view object_name, std::string_view comment);

}  // namespace zeltra::scenery
