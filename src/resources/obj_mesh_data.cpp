/*
 * Parses OBJ text with tinyobj into one MeshData per shape, with faces triangulated. Material
 * libraries the file names are fetched through the caller's MaterialLoader by
 * EmbeddedMaterialReader, which appends them to tinyobj's list. single_index_mesh then turns each
 * face corner's position/texcoord/normal triple into one vertex and index. make_vertex builds the
 * vertex, and element checks each index against its value list.
 */
#include "resources/obj_mesh_data.hpp"

#include <map>
#include <sstream>
#include <tuple>

#include "base/fatal.hpp"

namespace zeltra {

namespace {

// Hands each library the OBJ names to `load_material`, appending its materials to the reader's.
class EmbeddedMaterialReader : public tinyobj::MaterialReader {
public:
    explicit EmbeddedMaterialReader(const MaterialLoader& load_material) : load_material_(load_material) {}

    // Appends the library's materials after those already loaded, so each of its names needs its
    // index shifted. The warnings argument is ignored, and a failure adds the loader's message to
    // tinyobj's error text.
    bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* index_by_name, std::string*, std::string* error) override {
        auto library = load_material_(name);
        if (!library.ok()) {
            *error += library.error();
            return false;
        }
        // With two materials loaded earlier, a library's material at index 0 is recorded at index
        // 2.
        const auto first_index = static_cast<int>(materials->size());
        for (const auto& [material_name, index] : library.value().index_by_name) {
            (*index_by_name)[material_name] = first_index + index;
        }
        materials->insert(materials->end(), library.value().materials.begin(), library.value().materials.end());
        return true;
    }

private:
    const MaterialLoader& load_material_;
};

// The value list `values` holds `width` floats per element; element `index` of it, checked.
const tinyobj::real_t* element(const std::vector<tinyobj::real_t>& values, int index, std::size_t width,
                               std::string_view missing) {
    // Division by width counts whole elements only: seven floats of width 3 hold two elements, so
    // index 2 stops, as does any negative index.
    if (index < 0 || static_cast<std::size_t>(index) >= values.size() / width) fatal_stop(missing);
    return &values[static_cast<std::size_t>(index) * width];
}

MeshVertex make_vertex(const tinyobj::attrib_t& attributes, const tinyobj::index_t& corner, float scale) {
    const auto* p = element(attributes.vertices, corner.vertex_index, 3, "a face corner names no position");
    const auto* t = element(attributes.texcoords, corner.texcoord_index, 2, "a model vertex has no texture coordinates");
    const auto* n = element(attributes.normals, corner.normal_index, 3, "a model vertex has no normal");
    // Only positions are scaled. v is flipped, so a texture coordinate of 0.25 becomes 0.75.
    return {{p[0] * scale, p[1] * scale, p[2] * scale}, {t[0], 1.0f - t[1]}, {n[0], n[1], n[2]}};
}

MeshData single_index_mesh(const tinyobj::attrib_t& attributes, const tinyobj::mesh_t& mesh, float scale) {
    MeshData data;
    // Maps each distinct index triple to the vertex number it was given on first appearance.
    std::map<std::tuple<int, int, int>, std::uint32_t> vertex_of_corner;
    data.indices.reserve(mesh.indices.size());
    for (const auto& corner : mesh.indices) {
        const auto key = std::make_tuple(corner.vertex_index, corner.texcoord_index, corner.normal_index);
        // try_emplace assigns the next vertex number only to a new triple; otherwise found points
        // at the earlier one. Corners (0,0,0), (1,1,1), (0,0,0) give two vertices and indices 0,
        // 1, 0.
        auto [found, inserted] = vertex_of_corner.try_emplace(key, static_cast<std::uint32_t>(data.vertices.size()));
        if (inserted) data.vertices.push_back(make_vertex(attributes, corner, scale));
        data.indices.push_back(found->second);
    }
    // Only the first face's material id is used; a negative id leaves the default 0.
    if (!mesh.material_ids.empty() && mesh.material_ids.front() >= 0) {
        data.material = static_cast<std::uint64_t>(mesh.material_ids.front());
    }
    return data;
}

}  // namespace

Result<std::vector<MeshData>> read_obj_meshes(std::string_view text, float scale, const MaterialLoader& load_material) {
    std::istringstream stream{std::string(text)};
    EmbeddedMaterialReader material_reader(load_material);
    tinyobj::attrib_t attributes;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;  // what the libraries gave: unused
    std::string warnings;
    std::string error;
    // The final true asks tinyobj to triangulate polygons, so indices come in threes.
    if (!tinyobj::LoadObj(&attributes, &shapes, &materials, &warnings, &error, &stream, &material_reader, true)) {
        return MessageError{error};
    }
    std::vector<MeshData> meshes;
    meshes.reserve(shapes.size());
    for (const auto& shape : shapes) meshes.push_back(single_index_mesh(attributes, shape.mesh, scale));
    return meshes;
}

}  // namespace zeltra
