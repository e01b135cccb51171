/*
 * Logs the path of each file entry, then decodes its bytes into a texture with clamp-to-edge
 * addressing in both directions.
 */
#include "demo/scenes/load_slide.hpp"

#include "base/log.hpp"
#include "texture/image_texture.hpp"

namespace zeltra {

std::optional<TextureBundle> load_slide(WGPUDevice device, WGPUQueue queue, WGPUTextureFormat format,
                                        const EmbeddedEntry& entry) {
    if (entry.kind == EntryKind::Directory) return std::nullopt;
    log::info(log::demo_target, "loading {}", entry.path);
    return texture_from_image_bytes(device, queue, entry.contents, entry.path, format, WGPUAddressMode_ClampToEdge,
                                    WGPUAddressMode_ClampToEdge)
        .value_or_stop();
}

}  // namespace zeltra
