#include "support/scene_rig.hpp"

#include <utility>

#include "demo/instance_record.hpp"
#include "demo/render_target.hpp"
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

bool is_bgra(WGPUTextureFormat format) {
    return format == WGPUTextureFormat_BGRA8Unorm || format == WGPUTextureFormat_BGRA8UnormSrgb;
}

}  // namespace

TextureBundle make_target(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format) {
    return create_render_target(gpu_context().device.get(), format,
                                WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_TextureBinding |
                                    WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst,
                                width, height);
}

TextureBundle make_depth(std::uint32_t width, std::uint32_t height) {
    return create_render_target(gpu_context().device.get(), WGPUTextureFormat_Depth32Float,
                                WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc, width, height);
}

TextureBundle make_picture(std::uint32_t width, std::uint32_t height, WGPUTextureFormat format,
                           std::span<const Rgba> rgba, WGPUAddressMode address_mode_u, WGPUAddressMode address_mode_v) {
    const auto& gpu = gpu_context();
    std::vector<std::uint8_t> bytes;
    for (const auto& texel : rgba) bytes.insert(bytes.end(), texel.begin(), texel.end());
    lay_out_texels(bytes, format);

    const auto descriptor = image_texture_descriptor("test picture", width, height, format);
    gpu::Texture texture(wgpuDeviceCreateTexture(gpu.device.get(), &descriptor));
    const auto destination = gpu::texel_copy_texture(texture.get());
    const auto layout = gpu::texel_copy_buffer_layout(4 * width, height);
    const WGPUExtent3D size{.width = width, .height = height, .depthOrArrayLayers = 1};
    wgpuQueueWriteTexture(gpu.queue.get(), &destination, bytes.data(), bytes.size(), &layout, &size);
    return bundle_texture(gpu.device.get(), std::move(texture),
                          image_sampler_descriptor(address_mode_u, address_mode_v));
}

TextureBundle make_volume(WGPUExtent3D size, WGPUTextureFormat format) {
    const WGPUDevice device = gpu_context().device.get();
    const auto descriptor =
        gpu::texture_3d_descriptor("test volume", size, format,
                                   WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst |
                                       WGPUTextureUsage_TextureBinding | WGPUTextureUsage_StorageBinding);
    return wrap_render_texture(device, gpu::Texture(wgpuDeviceCreateTexture(device, &descriptor)));
}

void fill_texture(WGPUTexture texture, std::span<const std::byte> texels) {
    const std::uint32_t width = wgpuTextureGetWidth(texture);
    const std::uint32_t height = wgpuTextureGetHeight(texture);
    const WGPUExtent3D size{
        .width = width, .height = height, .depthOrArrayLayers = wgpuTextureGetDepthOrArrayLayers(texture)};
    const auto destination = gpu::texel_copy_texture(texture);
    const auto layout = gpu::texel_copy_buffer_layout(width * bytes_per_texel(wgpuTextureGetFormat(texture)), height);
    wgpuQueueWriteTexture(gpu_context().queue.get(), &destination, texels.data(), texels.size(), &layout, &size);
}

gpu::Buffer make_uniform(std::string_view label, std::span<const std::byte> contents) {
    return gpu::create_buffer_with_contents(gpu_context().device.get(), label, contents,
                                            WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst);
}

gpu::Buffer make_instances(std::span<const SceneInstance> instances) {
    const auto records = to_instance_records(instances);
    return gpu::create_buffer_with_contents(gpu_context().device.get(), "test instances",
                                            std::as_bytes(std::span(records)),
                                            WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst);
}

gpu::CommandEncoder make_encoder() {
    return gpu::CommandEncoder(wgpuDeviceCreateCommandEncoder(gpu_context().device.get(), nullptr));
}

std::vector<Rgba> read_rgba(WGPUTexture texture) {
    const auto bytes = read_texture(gpu_context(), texture);
    const bool swap = is_bgra(wgpuTextureGetFormat(texture));
    std::vector<Rgba> texels(bytes.size() / 4);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            texels[i][channel] = std::to_integer<std::uint8_t>(bytes[i * 4 + channel]);
        }
        if (swap) std::swap(texels[i][0], texels[i][2]);
    }
    return texels;
}

}  // namespace zeltra::test
