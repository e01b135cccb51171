/*
 * Converts the instances to their record form and writes all of those records to the buffer
 * starting at byte 0.
 */
#include "demo/geometry/instance_uploads.hpp"

#include "demo/geometry/instance_record.hpp"

namespace zeltra {

void write_instance_records(WGPUQueue queue, WGPUBuffer buffer, std::span<const SceneInstance> instances) {
    const auto records = to_instance_records(instances);
    wgpuQueueWriteBuffer(queue, buffer, 0, records.data(), records.size() * sizeof(SceneInstanceRecord));
}

}  // namespace zeltra
