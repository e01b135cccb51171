/*
 * Reads WGSL text from the shader files embedded at build time and compiles it into modules. Any
 * read error stops the program with the file name and the error.
 */
#include "demo/frame/shader_sources.hpp"

#include "base/fatal.hpp"
#include "gpu/object_creation.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra {

EmbeddedDir embedded_shaders();  // generated from shaders/ by the build

std::string wgsl_source(std::string_view file_name) {
    auto text = read_embedded_text(embedded_shaders(), file_name);
    if (!text.ok()) fatal_stop("shader " + std::string(file_name) + ": " + text.error());
    // Moves the text out of the result instead of copying it; this is reached only when ok() was
    // true.
    return std::move(text).value();
}

gpu::ShaderModule create_shader_module(WGPUDevice device, std::string_view label, std::string_view file_name) {
    return gpu::create_wgsl_module(device, label, wgsl_source(file_name));
}

}  // namespace zeltra
