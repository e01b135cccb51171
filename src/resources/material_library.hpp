#pragma once
// Material libraries named by OBJ files, read from an embedded tree.
#include <tiny_obj_loader.h>

#include <map>
#include <string>
#include <vector>

#include "resources/embedded_entry.hpp"
#include "resources/result.hpp"

namespace zeltra {

struct MaterialLibrary {
    std::vector<tinyobj::material_t> materials;
    std::map<std::string, int> index_by_name;
};

// `name` is a path from the tree's root, not from the OBJ file. A library that is missing or not
// UTF-8 is a fatal stop; a parse failure is returned.
Result<MaterialLibrary> load_material_text(std::string name);
Result<MaterialLibrary> load_material_text(EmbeddedDir tree, std::string name);

}  // namespace zeltra
