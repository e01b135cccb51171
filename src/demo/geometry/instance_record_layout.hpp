/*
 * Describes SceneInstanceRecord to the vertex stage. Its offsets come from offsetof, so they
 * follow the struct's layout. The record's fields map to fixed shader locations 5 to 10 and
 * advance once per instance, not once per vertex.
 */
#pragma once
// How the render pipelines read SceneInstanceRecord from buffer slot 1: one record per
// instance, the matrix columns at locations 5 to 8, then tex_offset and dot.
#include <array>
#include <cstddef>
#include <cstdint>

#include "demo/geometry/instance_record.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

namespace instance_record_layout_detail {

constexpr WGPUVertexAttribute attribute(std::uint32_t location, WGPUVertexFormat format, std::size_t offset) {
    return {.nextInChain = nullptr, .format = format, .offset = offset, .shaderLocation = location};
}

// One matrix column is 16 bytes, so the four columns start at offsets 0, 16, 32 and 48.
constexpr std::size_t COLUMN_BYTES = sizeof(glm::vec4);

// A mat4 takes four vec4 locations; locations 5 to 10 must not overlap the mesh vertex attributes
// in slot 0 of the same pipelines.
inline constexpr std::array<WGPUVertexAttribute, 6> ATTRIBUTES{
    attribute(5, WGPUVertexFormat_Float32x4, offsetof(SceneInstanceRecord, model_matrix) + 0 * COLUMN_BYTES),
    attribute(6, WGPUVertexFormat_Float32x4, offsetof(SceneInstanceRecord, model_matrix) + 1 * COLUMN_BYTES),
    attribute(7, WGPUVertexFormat_Float32x4, offsetof(SceneInstanceRecord, model_matrix) + 2 * COLUMN_BYTES),
    attribute(8, WGPUVertexFormat_Float32x4, offsetof(SceneInstanceRecord, model_matrix) + 3 * COLUMN_BYTES),
    attribute(9, WGPUVertexFormat_Float32x2, offsetof(SceneInstanceRecord, tex_offset)),
    attribute(10, WGPUVertexFormat_Float32, offsetof(SceneInstanceRecord, dot)),
};

}  // namespace instance_record_layout_detail

// arrayStride is 76 bytes, so records lie back to back with no padding, exactly as
// to_instance_records fills the vector.
inline constexpr WGPUVertexBufferLayout INSTANCE_RECORD_LAYOUT{
    .nextInChain = nullptr,
    .stepMode = WGPUVertexStepMode_Instance,
    .arrayStride = sizeof(SceneInstanceRecord),
    .attributeCount = instance_record_layout_detail::ATTRIBUTES.size(),
    .attributes = instance_record_layout_detail::ATTRIBUTES.data(),
};

}  // namespace zeltra
