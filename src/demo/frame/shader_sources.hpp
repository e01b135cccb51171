#pragma once
// The WGSL sources of shaders/, compiled into the program as text.
#include <string>
#include <string_view>

#include "gpu/handle.hpp"

namespace zeltra {

// The text of shaders/<file_name>; a missing file is a fatal stop naming it.
std::string wgsl_source(std::string_view file_name);

// A module of shaders/<file_name>, labelled with `label`.
gpu::ShaderModule create_shader_module(WGPUDevice device, std::string_view label, std::string_view file_name);

// The render passes' modules carry their file name as label.
inline gpu::ShaderModule create_shader_module(WGPUDevice device, std::string_view file_name) {
    return create_shader_module(device, file_name, file_name);
}

}  // namespace zeltra
