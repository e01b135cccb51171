/*
 * Decodes image bytes, reorders the texels for the requested format, creates a texture of the
 * image's size, writes the pixels through the queue, then bundles the texture with a view and a
 * sampler.
 */
#include "texture/image_texture.hpp"

#include <utility>

#include "gpu/copy_descriptors.hpp"
#include "texture/image_decoding.hpp"
#include "texture/texel_layout.hpp"
#include "texture/texture_descriptors.hpp"

namespace zeltra {

Result<TextureBundle> texture_from_image_bytes(WGPUDevice device, WGPUQueue queue, std::span<const std::uint8_t> bytes,
                                               std::string_view label, WGPUTextureFormat format,
                                               WGPUAddressMode address_mode_u, WGPUAddressMode address_mode_v) {
    auto decoded = decode_image(bytes);
    if (!decoded.ok()) return MessageError{decoded.error()};
    auto image = std::move(decoded).value();
    // Runs before any GPU object is created, so an unsupported format stops with nothing to
    // release.
    lay_out_texels(image.rgba, format);

    const auto texture_descriptor = image_texture_descriptor(label, image.width, image.height, format);
    gpu::Texture texture(wgpuDeviceCreateTexture(device, &texture_descriptor));

    const auto destination = gpu::texel_copy_texture(texture.get());
    // DecodedImage rows have no padding, so each row is 4 × width bytes: 400 for a 100-pixel-wide
    // image.
    const auto layout = gpu::texel_copy_buffer_layout(4 * image.width, image.height);
    const WGPUExtent3D size{.width = image.width, .height = image.height, .depthOrArrayLayers = 1};
    wgpuQueueWriteTexture(queue, &destination, image.rgba.data(), image.rgba.size(), &layout, &size);

    return bundle_texture(device, std::move(texture), image_sampler_descriptor(address_mode_u, address_mode_v));
}

}  // namespace zeltra
