/*
 * Turns a WGPUStringView from the implementation into a std::string_view over the same characters,
 * copying nothing.
 */
#include "gpu/string_view.hpp"

namespace zeltra::gpu {

std::string_view to_string_view(WGPUStringView view) {
    if (view.data == nullptr) return {};
    if (view.length == WGPU_STRLEN) return std::string_view(view.data);
    return {view.data, view.length};
}

}  // namespace zeltra::gpu
