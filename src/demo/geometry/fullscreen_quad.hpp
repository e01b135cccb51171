#pragma once
// The quad every full-screen pass draws. Its texture coordinates equal x and y, from -1 to 1;
// each shader maps them into its own texture space.
#include <array>
#include <cstdint>

#include "gpu/handle.hpp"
#include "resources/mesh_vertex.hpp"

namespace zeltra {

inline constexpr std::array<MeshVertex, 4> FULLSCREEN_QUAD_VERTICES{{
    {{-1, -1, 0}, {-1, -1}, {0, 0, 1}},
    {{1, -1, 0}, {1, -1}, {0, 0, 1}},
    {{-1, 1, 0}, {-1, 1}, {0, 0, 1}},
    {{1, 1, 0}, {1, 1}, {0, 0, 1}},
}};

// Two counter-clockwise triangles, seen with x to the right and y up.
inline constexpr std::array<std::uint32_t, 6> FULLSCREEN_QUAD_INDICES{0, 1, 2, 1, 3, 2};

struct QuadBuffers {
    gpu::Buffer vertex_buffer;  // "fullscreen quad vertex buffer"
    gpu::Buffer index_buffer;   // "fullscreen quad index buffer"
};

QuadBuffers create_fullscreen_quad(WGPUDevice device);

}  // namespace zeltra
