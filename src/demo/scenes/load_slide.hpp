#pragma once
// One entry of the embedded "slides" directory as a texture in the surface's own format.
#include <optional>

#include "gpu/webgpu.h"
#include "resources/embedded_entry.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

// Nothing for a directory; a picture that does not decode is a fatal stop.
std::optional<TextureBundle> load_slide(WGPUDevice device, WGPUQueue queue, WGPUTextureFormat format,
                                        const EmbeddedEntry& entry);

}  // namespace zeltra
