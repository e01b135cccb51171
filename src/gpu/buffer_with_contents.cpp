/*
 * Creates GPU buffers that already hold given bytes. It pads the size to a 4-byte multiple, maps
 * the buffer at creation, copies the bytes in and unmaps it before returning.
 */
#include "gpu/buffer_with_contents.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "base/fatal.hpp"
#include "gpu/resource_descriptors.hpp"

namespace zeltra::gpu {

std::uint64_t buffer_size_for_contents(std::size_t content_length) {
    if (content_length == 0) return 0;
    // Widened to 64 bits before the add; for example 5 bytes give (5 + 3) / 4 * 4 = 8, and 1 byte
    // gives 4.
    return std::max<std::uint64_t>(4, (std::uint64_t{content_length} + 3) / 4 * 4);
}

Buffer create_buffer_with_contents(WGPUDevice device, std::string_view label, std::span<const std::byte> contents,
                                   WGPUBufferUsage usage) {
    WGPUBufferDescriptor descriptor = buffer_descriptor(label, buffer_size_for_contents(contents.size()), usage);
    // Empty contents skip mapping, since a size-0 buffer has nothing to copy into.
    if (contents.empty()) return Buffer(wgpuDeviceCreateBuffer(device, &descriptor));

    descriptor.mappedAtCreation = 1;
    Buffer buffer(wgpuDeviceCreateBuffer(device, &descriptor));
    void* mapped = wgpuBufferGetMappedRange(buffer.get(), 0, static_cast<std::size_t>(descriptor.size));
    // Null for an error buffer.
    if (mapped == nullptr) fatal_stop(fmt::format("the new buffer \"{}\" has no mapped range", label));
    std::memcpy(mapped, contents.data(), contents.size());
    // Unmapping hands the buffer over to the GPU; a buffer still mapped cannot be used in
    // submitted work.
    wgpuBufferUnmap(buffer.get());
    return buffer;
}

}  // namespace zeltra::gpu
