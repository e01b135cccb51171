/*
 * Builds scene pipelines from rows of the settings table and builds the three pipeline layouts
 * they use. The order of layouts in each groups array fixes the @group index each bind group
 * layout has in the shaders.
 */
#include "demo/frame/scene_pipelines.hpp"

#include "gpu/object_creation.hpp"

namespace zeltra {

gpu::RenderPipeline create_scene_pipeline(WGPUDevice device, const ScenePipelineSettings& settings, WGPUPipelineLayout layout,
                                          WGPUShaderModule module, WGPUTextureFormat color_format) {
    // Unpacks the settings row into the general create_scene_pipeline overload; the row's
    // module_file is not used here.
    return create_scene_pipeline(device, settings.label, layout, module, settings.depth, settings.blend, color_format);
}

gpu::PipelineLayout create_smoke_render_pipeline_layout(WGPUDevice device, WGPUBindGroupLayout smoke_render_layout,
                                                        WGPUBindGroupLayout uniform_layout,
                                                        WGPUBindGroupLayout zeltras_layout) {
    // The array index becomes the group index: smoke data at 0, uniforms at 1, beams at 2.
    const WGPUBindGroupLayout groups[] = {smoke_render_layout, uniform_layout, zeltras_layout};
    return gpu::create_pipeline_layout(device, "Render layout smoke render", groups);
}

gpu::PipelineLayout create_cd_render_pipeline_layout(WGPUDevice device, WGPUBindGroupLayout uniform_layout) {
    // This has a single group, so the uniforms sit at group 0 here, unlike the other two layouts
    // where they sit at group 1.
    const WGPUBindGroupLayout groups[] = {uniform_layout};
    return gpu::create_pipeline_layout(device, "Render layout CD render", groups);
}

gpu::PipelineLayout create_simple_pipeline_layout(WGPUDevice device, WGPUBindGroupLayout texture_layout,
                                                  WGPUBindGroupLayout uniform_layout) {
    // The same texture layout appears at groups 0 and 2, so each pass binds two separate texture
    // groups of the same shape around the uniforms at 1.
    const WGPUBindGroupLayout groups[] = {texture_layout, uniform_layout, texture_layout};
    return gpu::create_pipeline_layout(device, "Render layout simple", groups);
}

}  // namespace zeltra
