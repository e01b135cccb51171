#pragma once
// Small stand-ins for what the demo state holds, so a test can draw one scene pass into a
// target a few pixels wide and read it back:
//
//   const auto& gpu = test::gpu_context();
//   TextureBundle target = test::make_target(8, 8, WGPUTextureFormat_RGBA8Unorm);
//   TextureBundle depth = test::make_depth(8, 8);
//   TextureBundle picture = test::make_picture(2, 2, WGPUTextureFormat_RGBA8Unorm, rgba);
//   ... a pipeline from create_scene_pipeline, bind groups from scene_bindings.hpp ...
//   gpu::CommandEncoder encoder = test::make_encoder();
//   auto pass = begin_offscreen_pass(encoder.get(), "test", target.view.get(), depth.view.get());
//   ... set_quad, set_instances, set_group, draw_quad, end_pass ...
//   test::submit_and_wait(gpu, std::move(encoder));
//   std::vector<test::Rgba> pixels = test::read_rgba(target.texture.get());
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "demo/scene_instance.hpp"
#include "gpu/handle.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra::test {

using Rgba = std::array<std::uint8_t, 4>;

// A colour target that can also be sampled, copied from and written by the queue.
TextureBundle make_target(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format);

// Depth32Float, for the passes' depth attachment.
TextureBundle make_depth(std::uint32_t width, std::uint32_t height);

// A sampled picture holding `rgba` (four bytes a texel, rows top to bottom, in R, G, B, A order
// whatever the format's byte order), with linear filtering and the given address modes.
TextureBundle make_picture(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format,
                           std::span<const Rgba> rgba, WGPUAddressMode address_mode_u = WGPUAddressMode_ClampToEdge,
                           WGPUAddressMode address_mode_v = WGPUAddressMode_ClampToEdge);

// A 3D texture that shaders read and compute shaders write, for tests to fill and read back.
TextureBundle make_volume(WGPUExtent3D size, WGPUTextureFormat format);

// Overwrites the whole of mip level 0 with `texels`, tightly packed in the order read_texture
// returns them (rows, then slices or layers).
void fill_texture(WGPUTexture texture, std::span<const std::byte> texels);

// UNIFORM | COPY_DST, holding `contents`.
gpu::Buffer make_uniform(std::string_view label, std::span<const std::byte> contents);

template <typename Plain>
gpu::Buffer make_uniform(std::string_view label, const Plain& value) {
    return make_uniform(label, std::as_bytes(std::span(&value, 1)));
}

// VERTEX | COPY_DST, the instances' records.
gpu::Buffer make_instances(std::span<const SceneInstance> instances);

gpu::CommandEncoder make_encoder();

// Every texel of an 8-bit four-channel texture in R, G, B, A order (BGRA formats swapped back).
std::vector<Rgba> read_rgba(WGPUTexture texture);

}  // namespace zeltra::test
