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
//
// or, for a pass of one draw with a pipeline built as the show builds it:
//
//   const test::SceneLayouts layouts = test::make_scene_layouts();
//   gpu::RenderPipeline pipeline = test::make_scene_pipeline(layouts, ScenePipeline::Simple, format);
//   ... bind groups: test::make_uniform_group, create_texture_bind_group ...
//   pixels = test::draw_and_read(target, {pipeline.get(), quad, instances.get(), groups, 0, 1});
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "demo/frame/scene_pipelines.hpp"
#include "demo/frame/shader_params.hpp"
#include "demo/geometry/camera.hpp"
#include "demo/geometry/fullscreen_quad.hpp"
#include "demo/geometry/instance_record.hpp"
#include "demo/geometry/scene_instance.hpp"
#include "gpu/handle.hpp"
#include "resources/mesh_vertex.hpp"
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

// A sampled RGBA16Float picture holding `rgba` (rows top to bottom), for values above 1, with
// linear filtering and clamped addressing.
TextureBundle make_float_picture(std::uint32_t width, std::uint32_t height, std::span<const std::array<float, 4>> rgba);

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

// Records as they are, for a matrix or dot that no SceneInstance gives.
gpu::Buffer make_instances(std::span<const SceneInstanceRecord> records);

// The full-screen quad's six indices over other corners, say a quad whose texture coordinates
// are all zero.
QuadBuffers make_quad(const std::array<MeshVertex, 4>& vertices);

// The two bind group layouts the show builds its scene pipelines on.
struct SceneLayouts {
    gpu::BindGroupLayout texture;
    gpu::BindGroupLayout uniform;
};

SceneLayouts make_scene_layouts();

// `pipeline` as the show builds it, on its layout ("Render layout CD render" or "Render layout
// simple"), its module loaded from shaders/. Not the smoke render pipeline: its layout has
// groups of its own.
gpu::RenderPipeline make_scene_pipeline(const SceneLayouts& layouts, ScenePipeline pipeline,
                                        WGPUTextureFormat color_format);

// A camera and parameters bound as the show binds them, on the uniform layout.
gpu::BindGroup make_uniform_group(const SceneLayouts& layouts, const CameraUniform& camera,
                                  const ShaderParams& params);

// One draw of the quad (or a mesh of six indices laid out like it).
struct QuadDraw {
    WGPURenderPipeline pipeline;
    const QuadBuffers& quad;
    WGPUBuffer instances;
    std::span<const WGPUBindGroup> groups;  // bound at 0, 1, ...
    std::uint32_t first_instance;
    std::uint32_t end_instance;
};

// An off-screen pass over `target` and `depth`, both cleared as the show clears them, with
// these draws in order.
void record_quad_pass(WGPUCommandEncoder encoder, WGPUTextureView target, WGPUTextureView depth,
                      std::span<const QuadDraw> draws);

// A pass of one draw on a fresh depth texture, submitted and waited for; `target`'s texels after it.
std::vector<Rgba> draw_and_read(const TextureBundle& target, const QuadDraw& draw);

gpu::CommandEncoder make_encoder();

// Every texel of an 8-bit four-channel texture in R, G, B, A order (BGRA formats swapped back).
std::vector<Rgba> read_rgba(WGPUTexture texture);

// Expectations on the CPU: the sRGB transfer functions, a value as an 8-bit target stores it
// (clamped to 0..1), and the clip-space centre of a target's pixel (x right, y up).
double srgb_encode(double linear);
double srgb_decode(double encoded);
int to_unorm8(double value);
glm::vec2 pixel_centre(std::uint32_t column, std::uint32_t row, std::uint32_t width, std::uint32_t height);

}  // namespace zeltra::test
