/*
 * Reads a material library as text from an embedded tree and parses it with tinyobj's LoadMtl into
 * a MaterialLibrary; the one-argument form reads the program's own tree.
 */
#include "resources/material_library.hpp"

#include <sstream>

#include "resources/embedded_dir.hpp"

namespace zeltra {

Result<MaterialLibrary> load_material_text(std::string name) { return load_material_text(embedded_dir(), std::move(name)); }

Result<MaterialLibrary> load_material_text(EmbeddedDir tree, std::string name) {
    // value_or_stop turns a missing or non-UTF-8 file into a fatal stop rather than a returned
    // error.
    std::istringstream text(read_embedded_text(tree, name).value_or_stop());
    MaterialLibrary library;
    std::string warnings;
    std::string error;
    tinyobj::LoadMtl(&library.index_by_name, &library.materials, &text, &warnings, &error);
    // Only a non-empty error is returned; LoadMtl's warnings are discarded.
    if (!error.empty()) return MessageError{error};
    return library;
}

}  // namespace zeltra
