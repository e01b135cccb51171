#pragma once
// An embedded OBJ model on the GPU: one vertex and one index buffer per model in the file.
#include <tiny_obj_loader.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gpu/handle.hpp"
#include "resources/embedded_entry.hpp"
#include "resources/result.hpp"

namespace zeltra {

struct ModelMesh {
    std::string name;  // the file name given to the loader, not the object's name in the file
    gpu::Buffer vertex_buffer;  // MeshVertex array, usage VERTEX
    gpu::Buffer index_buffer;   // 32-bit indices, usage INDEX
    std::uint64_t material = 0;
    std::uint32_t num_elements = 0;  // indices in index_buffer
};

struct LoadedModel {
    std::vector<ModelMesh> meshes;
    std::vector<tinyobj::material_t> materials;  // left empty: nothing draws with materials
};

// Reads `file_name` with read_embedded_text; its errors and the OBJ reader's are returned.
// Positions are multiplied by `scale`. Material libraries come from the same tree.
Result<LoadedModel> load_obj_model(std::string_view file_name, WGPUDevice device, float scale);
Result<LoadedModel> load_obj_model(EmbeddedDir tree, std::string_view file_name, WGPUDevice device, float scale);

// The buffer labels, the file name quoted: "\"pewpew.obj\" Vertex Buffer".
std::string vertex_buffer_label(std::string_view file_name);
std::string index_buffer_label(std::string_view file_name);

}  // namespace zeltra
