/*
 * Converts scene instances into the GPU records that buffer slot 1 reads. Each model matrix is
 * composed from position, scale and a quaternion rotation.
 */
#include "demo/geometry/instance_record.hpp"

namespace zeltra {

namespace {

// Written out rather than glm::mat4_cast, whose grouping of the same terms rounds differently.
glm::mat4 rotation_matrix(const glm::quat& q) {
    // These are the doubled components of the quaternion-to-matrix formula, which gives a pure
    // rotation only for a unit quaternion.
    const float x2 = q.x + q.x;
    const float y2 = q.y + q.y;
    const float z2 = q.z + q.z;
    return glm::mat4(glm::vec4(1.0f - q.y * y2 - q.z * z2, x2 * q.y + z2 * q.w, x2 * q.z - y2 * q.w, 0.0f),
                     glm::vec4(x2 * q.y - z2 * q.w, 1.0f - q.x * x2 - q.z * z2, y2 * q.z + x2 * q.w, 0.0f),
                     glm::vec4(x2 * q.z + y2 * q.w, y2 * q.z - x2 * q.w, 1.0f - q.x * x2 - q.y * y2, 0.0f),
                     glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

SceneInstanceRecord to_instance_record(const SceneInstance& instance) {
    glm::mat4 translation(1.0f);
    // glm matrices are column-major, so setting column 3 places the position as the translation.
    translation[3] = glm::vec4(instance.position, 1.0f);
    const glm::mat4 scaling(glm::vec4(instance.scale.x, 0.0f, 0.0f, 0.0f), glm::vec4(0.0f, instance.scale.y, 0.0f, 0.0f),
                            glm::vec4(0.0f, 0.0f, instance.scale.z, 0.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const glm::quat& q = instance.rotation;
    // (T x S) x R applied to a point rotates it first, then scales it, then moves it. The dot
    // field repeats the rotation matrix's third diagonal term, so the identity rotation gives 1.
    return SceneInstanceRecord{
        .model_matrix = (translation * scaling) * rotation_matrix(q),
        .tex_offset = instance.tex_offset,
        .dot = 1.0f - 2.0f * (q.x * q.x + q.y * q.y),
    };
}

}  // namespace

std::vector<SceneInstanceRecord> to_instance_records(std::span<const SceneInstance> instances) {
    std::vector<SceneInstanceRecord> records;
    // Count and order match the input one to one, and an empty span gives an empty vector.
    records.reserve(instances.size());
    for (const auto& instance : instances) records.push_back(to_instance_record(instance));
    return records;
}

}  // namespace zeltra
