/*
 * Builds small GPU resources on the shared test device, records one off-screen pass, submits it
 * and reads the result back. Every function takes its device or queue from gpu_context, so none
 * needs a context argument. draw_and_read joins the pieces: it makes a matching depth texture,
 * records a quad pass into a fresh encoder, waits for it and returns the target as RGBA. The last
 * few functions only compute reference values on the CPU for comparing with what was read back.
 */
#include "support/scene_rig.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/packing.hpp>

#include "demo/frame/render_target.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/scenes/scene_pass.hpp"
#include "gpu/buffer_with_contents.hpp"
#include "gpu/copy_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "texture/render_texture.hpp"
#include "texture/texel_layout.hpp"
#include "texture/texture_descriptors.hpp"

namespace zeltra::test {
namespace {

// Only the two 8-bit BGRA formats; read_rgba uses this to swap red and blue back.
bool is_bgra(WGPUTextureFormat format) {
    return format == WGPUTextureFormat_BGRA8Unorm || format == WGPUTextureFormat_BGRA8UnormSrgb;
}

// The bytes per row are taken as texels.size() / height, so `texels` must hold exactly height
// tightly packed rows. For example, a 3 by 2 RGBA8 picture of 24 bytes gives 12-byte rows.
TextureBundle upload_picture(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format,
                             std::span<const std::byte> texels, const WGPUSamplerDescriptor& sampler) {
    const auto& gpu = gpu_context();
    const auto descriptor = image_texture_descriptor("test picture", width, height, format);
    gpu::Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));
    const auto destination = gpu::texel_copy_texture(texture.get());
    const auto layout = gpu::texel_copy_buffer_layout(static_cast<std::uint32_t>(texels.size() / height), height);
    const WGPUExtent3D size{.width = width, .height = height, .depthOrArrayLayers = 1};
    // Written through the queue rather than an encoder, so the upload comes before anything
    // submitted later on that queue.
    wgpuQueueWriteTexture(gpu.queue.get(), &destination, texels.data(), texels.size(), &layout, &size);
    return bundle_texture(gpu.device.get(), std::move(texture), sampler);
}

gpu::Buffer make_vertex_buffer(std::string_view label, std::span<const std::byte> contents) {
    return gpu::create_buffer_with_contents(gpu_context().device.get(), label, contents,
                                            WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst);
}

}  // namespace

// CopyDst lets a test write into the target through the queue, and CopySrc lets read_texture read
// it back.
TextureBundle make_target(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format) {
    return create_render_target(gpu_context().device.get(), format,
                                WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_TextureBinding |
                                    WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst,
                                width, height);
}

TextureBundle make_depth(std::uint32_t width, std::uint32_t height) {
    // CopySrc so the depth values can be read back with read_texture.
    return create_render_target(gpu_context().device.get(), WGPUTextureFormat_Depth32Float,
                                WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc, width, height);
}

TextureBundle make_picture(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format,
                           std::span<const Rgba> rgba, WGPUAddressMode address_mode_u, WGPUAddressMode address_mode_v) {
    std::vector<std::uint8_t> bytes;
    // Flattens the texels to four bytes each in R, G, B, A order before lay_out_texels is given
    // the whole array with the format.
    for (const auto& texel : rgba) bytes.insert(bytes.end(), texel.begin(), texel.end());
    lay_out_texels(bytes, format);
    return upload_picture(width, height, format, std::as_bytes(std::span(bytes)),
                          image_sampler_descriptor(address_mode_u, address_mode_v));
}

TextureBundle make_float_picture(std::uint32_t width, std::uint32_t height, std::span<const std::array<float, 4>> rgba) {
    std::vector<std::uint16_t> halves;
    for (const auto& texel : rgba) {
        // Each float channel becomes a 16-bit half, so a texel is 8 bytes and a value such as 1.5
        // survives where an 8-bit format would clamp it to 1.
        for (const float channel : texel) halves.push_back(glm::packHalf1x16(channel));
    }
    return upload_picture(width, height, WGPUTextureFormat_RGBA16Float, std::as_bytes(std::span(halves)),
                          image_sampler_descriptor(WGPUAddressMode_ClampToEdge, WGPUAddressMode_ClampToEdge));
}

TextureBundle make_volume(WGPUExtent3D size, WGPUTextureFormat format) {
    const WGPUDevice device = gpu_context().device.get();
    const auto descriptor =
        gpu::texture_3d_descriptor("test volume", size, format,
                                   WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst |
                                       WGPUTextureUsage_TextureBinding | WGPUTextureUsage_StorageBinding);
    // Nothing is written here; fill_texture or a shader supplies the contents.
    return wrap_render_texture(device, gpu::Texture(wgpuDeviceCreateTexture(device, &descriptor)));
}

void fill_texture(WGPUTexture texture, std::span<const std::byte> texels) {
    const std::uint32_t width = wgpuTextureGetWidth(texture);
    const std::uint32_t height = wgpuTextureGetHeight(texture);
    // All slices or layers of mip 0, so `texels` must cover width * height * depth texels.
    const WGPUExtent3D size{
        .width = width, .height = height, .depthOrArrayLayers = wgpuTextureGetDepthOrArrayLayers(texture)};
    const auto destination = gpu::texel_copy_texture(texture);
    // Rows are tightly packed, since queue writes need no 256-byte row alignment. For example, a
    // 4-wide RGBA32Float volume has 64-byte rows.
    const auto layout = gpu::texel_copy_buffer_layout(width * bytes_per_texel(wgpuTextureGetFormat(texture)), height);
    wgpuQueueWriteTexture(gpu_context().queue.get(), &destination, texels.data(), texels.size(), &layout, &size);
}

gpu::Buffer make_uniform(std::string_view label, std::span<const std::byte> contents) {
    return gpu::create_buffer_with_contents(gpu_context().device.get(), label, contents,
                                            WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst);
}

gpu::Buffer make_instances(std::span<const SceneInstance> instances) {
    // Converts the instances to records, then uploads them like the overload below.
    return make_instances(to_instance_records(instances));
}

gpu::Buffer make_instances(std::span<const SceneInstanceRecord> records) {
    return make_vertex_buffer("test instances", std::as_bytes(records));
}

QuadBuffers make_quad(const std::array<MeshVertex, 4>& vertices) {
    // The vertices come from the caller, but the indices are always the full-screen quad's six.
    return {make_vertex_buffer("test quad vertices", std::as_bytes(std::span(vertices))),
            gpu::create_buffer_with_contents(gpu_context().device.get(), "test quad indices",
                                             std::as_bytes(std::span(FULLSCREEN_QUAD_INDICES)),
                                             WGPUBufferUsage_Index)};
}

SceneLayouts make_scene_layouts() {
    const WGPUDevice device = gpu_context().device.get();
    return {create_texture_bind_group_layout(device), create_uniform_bind_group_layout(device)};
}

gpu::RenderPipeline make_scene_pipeline(const SceneLayouts& layouts, ScenePipeline pipeline,
                                        WGPUTextureFormat color_format) {
    const WGPUDevice device = gpu_context().device.get();
    // Only CdRender and StarwarsPass1 put the camera in group 0. Every other pipeline gets the
    // simple layout, with the texture layout and then the uniform layout.
    const bool camera_in_group_0 = pipeline == ScenePipeline::CdRender || pipeline == ScenePipeline::StarwarsPass1;
    const gpu::PipelineLayout layout =
        camera_in_group_0 ? create_cd_render_pipeline_layout(device, layouts.uniform.get())
                          : create_simple_pipeline_layout(device, layouts.texture.get(), layouts.uniform.get());
    const ScenePipelineSettings& settings = settings_of(pipeline);
    // The module is loaded from the file that this pipeline's settings name.
    const gpu::ShaderModule module = create_shader_module(device, settings.module_file);
    return create_scene_pipeline(device, settings, layout.get(), module.get(), color_format);
}

gpu::BindGroup make_uniform_group(const SceneLayouts& layouts, const CameraUniform& camera,
                                  const ShaderParams& params) {
    // By WebGPU rules the bind group keeps both buffers alive after these local handles end.
    const gpu::Buffer camera_buffer = make_uniform("test camera", camera);
    const gpu::Buffer params_buffer = make_uniform("test params", params);
    return create_uniform_bind_group(gpu_context().device.get(), "test uniforms", layouts.uniform.get(),
                                     camera_buffer.get(), params_buffer.get());
}

void record_quad_pass(WGPUCommandEncoder encoder, WGPUTextureView target, WGPUTextureView depth,
                      std::span<const QuadDraw> draws) {
    auto pass = begin_offscreen_pass(encoder, "test pass", target, depth);
    for (const QuadDraw& draw : draws) {
        wgpuRenderPassEncoderSetPipeline(pass.get(), draw.pipeline);
        set_instances(pass.get(), draw.instances);
        set_quad(pass.get(), draw.quad);
        // Groups are bound by position, so draw.groups[0] goes to group 0 and so on.
        for (std::uint32_t index = 0; index < draw.groups.size(); ++index) {
            set_group(pass.get(), index, draw.groups[index]);
        }
        draw_quad(pass.get(), draw.first_instance, draw.end_instance);
    }
    // All draws share one pass, so they share one clear of the target and one depth buffer, and
    // later draws are depth-tested against earlier ones.
    end_pass(pass);
}

std::vector<Rgba> draw_and_read(const TextureBundle& target, const QuadDraw& draw) {
    const WGPUTexture texture = target.texture.get();
    // A fresh depth texture the size of the target, so each call starts from a cleared depth and
    // no earlier draw can hide this one.
    const TextureBundle depth = make_depth(wgpuTextureGetWidth(texture), wgpuTextureGetHeight(texture));
    gpu::CommandEncoder encoder = make_encoder();
    record_quad_pass(encoder.get(), target.view.get(), depth.view.get(), std::span(&draw, 1));
    submit_and_wait(gpu_context(), std::move(encoder));
    // Reads only after submit_and_wait has let the queue finish, so the pass's output is in the
    // texture.
    return read_rgba(texture);
}

gpu::CommandEncoder make_encoder() {
    return gpu::CommandEncoder(wgpuDeviceCreateCommandEncoder(gpu_context().device.get(), nullptr));
}

std::vector<Rgba> read_rgba(WGPUTexture texture) {
    const auto bytes = read_texture(gpu_context(), texture);
    const bool swap = is_bgra(wgpuTextureGetFormat(texture));
    // Counts four bytes a texel, so a 2 by 2 RGBA8 target gives 16 bytes and 4 texels.
    std::vector<Rgba> texels(bytes.size() / 4);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            texels[i][channel] = std::to_integer<std::uint8_t>(bytes[i * 4 + channel]);
        }
        // BGRA stores blue first, so swapping channels 0 and 2 gives R, G, B, A. For example,
        // stored bytes (10, 20, 30, 40) come back as (30, 20, 10, 40).
        if (swap) std::swap(texels[i][0], texels[i][2]);
    }
    return texels;
}

double srgb_encode(double linear) {
    // A straight line near zero and a power curve above it; for example, 0.5 encodes to about
    // 0.735.
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

double srgb_decode(double encoded) {
    // The inverse of srgb_encode. For example, 0.735 decodes back to about 0.5, and 0.04 decodes
    // to 0.04 / 12.92, about 0.0031.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Clamps, then rounds to the nearest step. For example, 0.5 gives 127.5, which lround makes 128;
// -0.2 gives 0, and 1.3 gives 255.
int to_unorm8(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

glm::vec2 pixel_centre(std::uint32_t column, std::uint32_t row, std::uint32_t width, std::uint32_t height) {
    // Maps pixel centres into -1..1 with row 0 at the top. In a 4-wide target, column 0 is at x =
    // -0.75 and column 3 at 0.75; in a target 4 rows high, row 0 is at y = 0.75.
    return {(static_cast<float>(column) + 0.5f) * 2.0f / static_cast<float>(width) - 1.0f,
            1.0f - (static_cast<float>(row) + 0.5f) * 2.0f / static_cast<float>(height)};
}

}  // namespace zeltra::test
