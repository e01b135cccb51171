#pragma once
// Submitting work and reading GPU results back into plain bytes, blocking until they are there.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gpu/handle.hpp"
#include "support/gpu_context.hpp"

namespace zeltra::test {

// Finishes the encoder, submits it and waits until the queue has done it.
void submit_and_wait(const GpuContext& gpu, gpu::CommandEncoder encoder);

// `size` bytes of `buffer` from `offset` (both multiples of 4); the buffer needs COPY_SRC usage.
std::vector<std::byte> read_buffer(const GpuContext& gpu, WGPUBuffer buffer, std::uint64_t offset, std::uint64_t size);

// Every texel of one mip level, tightly packed: rows left to right, top to bottom, then depth
// slices or array layers, without the 256-byte row alignment of texture-to-buffer copies.
// The texture needs COPY_SRC usage and one of the formats bytes_per_texel knows.
std::vector<std::byte> read_texture(const GpuContext& gpu, WGPUTexture texture, std::uint32_t mip_level = 0);

// Size of one texel of the uncompressed formats the program uses; other formats stop the test.
std::uint32_t bytes_per_texel(WGPUTextureFormat format);

}  // namespace zeltra::test
