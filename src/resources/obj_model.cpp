/*
 * Loads an OBJ model from an embedded tree. It reads the text, parses it with read_obj_meshes,
 * whose material libraries come from the same tree, and uploads each mesh into a vertex and an
 * index buffer labelled after the file. Reading and parsing errors come back as MessageError, and
 * no buffer is created unless parsing succeeded.
 */
#include "resources/obj_model.hpp"

#include <span>

#include "gpu/buffer_with_contents.hpp"
#include "resources/embedded_dir.hpp"
#include "resources/obj_mesh_data.hpp"
#include "resources/quoted_name.hpp"

namespace zeltra {

namespace {

template <typename T>
std::span<const std::byte> bytes_of(const std::vector<T>& values) {
    // A byte view over the vector's elements, for the buffer upload.
    return std::as_bytes(std::span<const T>(values));
}

// Every mesh of one file gets the same name and the same two labels.
ModelMesh upload_mesh(const MeshData& data, std::string_view file_name, WGPUDevice device) {
    return {.name = std::string(file_name),
            .vertex_buffer = gpu::create_buffer_with_contents(device, vertex_buffer_label(file_name),
                                                              bytes_of(data.vertices), WGPUBufferUsage_Vertex),
            .index_buffer = gpu::create_buffer_with_contents(device, index_buffer_label(file_name),
                                                             bytes_of(data.indices), WGPUBufferUsage_Index),
            .material = data.material,
            .num_elements = static_cast<std::uint32_t>(data.indices.size())};
}

}  // namespace

std::string vertex_buffer_label(std::string_view file_name) { return quoted_name(file_name) + " Vertex Buffer"; }

std::string index_buffer_label(std::string_view file_name) { return quoted_name(file_name) + " Index Buffer"; }

Result<LoadedModel> load_obj_model(std::string_view file_name, WGPUDevice device, float scale) {
    return load_obj_model(embedded_dir(), file_name, device, scale);
}

Result<LoadedModel> load_obj_model(EmbeddedDir tree, std::string_view file_name, WGPUDevice device, float scale) {
    auto text = read_embedded_text(tree, file_name);
    // Rewrapped because Result<std::string> and Result<LoadedModel> are different types.
    if (!text.ok()) return MessageError{text.error()};
    // The span is captured by value, which copies only the view, so each library is looked up in
    // the same tree as the model.
    const MaterialLoader load_material = [tree](std::string name) { return load_material_text(tree, std::move(name)); };
    auto meshes = read_obj_meshes(text.value(), scale, load_material);
    if (!meshes.ok()) return MessageError{meshes.error()};

    LoadedModel model;
    // materials is left empty.
    for (const auto& data : meshes.value()) model.meshes.push_back(upload_mesh(data, file_name, device));
    return model;
}

}  // namespace zeltra
