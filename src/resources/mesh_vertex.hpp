#pragma once
// The vertex of the model and of the full-screen quad, read by every render shader's VertexInput.
#include <array>
#include <cstddef>

#include "gpu/webgpu.h"

namespace zeltra {

struct MeshVertex {
    std::array<float, 3> position;    // location 0
    std::array<float, 2> tex_coords;  // location 1
    std::array<float, 3> normal;      // location 2, as read from the file
};
static_assert(sizeof(MeshVertex) == 32);
static_assert(offsetof(MeshVertex, position) == 0);
static_assert(offsetof(MeshVertex, tex_coords) == 12);
static_assert(offsetof(MeshVertex, normal) == 20);

inline constexpr WGPUVertexAttribute MESH_VERTEX_ATTRIBUTES[] = {
    {.nextInChain = nullptr, .format = WGPUVertexFormat_Float32x3, .offset = offsetof(MeshVertex, position), .shaderLocation = 0},
    {.nextInChain = nullptr, .format = WGPUVertexFormat_Float32x2, .offset = offsetof(MeshVertex, tex_coords), .shaderLocation = 1},
    {.nextInChain = nullptr, .format = WGPUVertexFormat_Float32x3, .offset = offsetof(MeshVertex, normal), .shaderLocation = 2},
};

// Vertex buffer slot 0 of every pipeline that draws meshes or the quad.
inline constexpr WGPUVertexBufferLayout MESH_VERTEX_LAYOUT = {
    .nextInChain = nullptr,
    .stepMode = WGPUVertexStepMode_Vertex,
    .arrayStride = sizeof(MeshVertex),
    .attributeCount = std::size(MESH_VERTEX_ATTRIBUTES),
    .attributes = MESH_VERTEX_ATTRIBUTES,
};

}  // namespace zeltra
