#pragma once
// Buffers created with their contents in place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "gpu/handle.hpp"
#include "gpu/webgpu.h"

namespace zeltra::gpu {

// The contents' length rounded up to a multiple of 4 (mapping works in 4-byte units), at least 4;
// 0 for no contents.
std::uint64_t buffer_size_for_contents(std::size_t content_length);

// A buffer of buffer_size_for_contents bytes holding `contents` (zero padding after them),
// mapped at creation and unmapped before it is returned. Empty contents give an unmapped
// buffer of size 0.
Buffer create_buffer_with_contents(WGPUDevice device, std::string_view label, std::span<const std::byte> contents,
                                   WGPUBufferUsage usage);

}  // namespace zeltra::gpu
