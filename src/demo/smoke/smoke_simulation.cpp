/*
 * Builds the smoke compute pipeline, its five 3D volumes, two ping-pong bind groups and eight
 * per-step params buffers. Each frame it uploads the step params and records the chain of
 * dispatches. The two volume bind groups swap which set is read and which is written. Every
 * dispatch pairs one of them (group 0) with the params bind group of its step (group 1). The
 * packed texture is the one volume bound in both groups, at binding 4.
 */
#include "demo/smoke/smoke_simulation.hpp"

#include <span>
#include <string_view>
#include <utility>

#include "demo/frame/shader_sources.hpp"
#include "gpu/binding_descriptors.hpp"
#include "gpu/buffer_with_contents.hpp"
#include "gpu/object_creation.hpp"
#include "gpu/pass_descriptors.hpp"
#include "gpu/pipeline_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "gpu/string_view.hpp"
#include "texture/render_texture.hpp"

namespace zeltra {
namespace {

// Every volume gets the same usage: texture binding for the read bindings and the render pass,
// storage binding for the writes, and copies in both directions.
constexpr WGPUTextureUsage VOLUME_USAGE = WGPUTextureUsage_CopySrc | WGPUTextureUsage_CopyDst |
                                          WGPUTextureUsage_TextureBinding | WGPUTextureUsage_StorageBinding;

gpu::BindGroupLayout create_volume_layout(WGPUDevice device) {
    constexpr WGPUShaderStage stage = WGPUShaderStage_Compute;
    constexpr WGPUStorageTextureAccess write = WGPUStorageTextureAccess_WriteOnly;
    constexpr WGPUTextureViewDimension volume = WGPUTextureViewDimension_3D;
    // Bindings 0 and 1 read the input fields and pressure; bindings 2, 3 and 4 write the output
    // fields, pressure and packed density. These storage formats must match the ones
    // create_volumes gives the textures.
    const std::array entries{
        gpu::texture_layout_entry(0, stage, WGPUTextureSampleType_UnfilterableFloat, volume),
        gpu::texture_layout_entry(1, stage, WGPUTextureSampleType_UnfilterableFloat, volume),
        gpu::storage_texture_layout_entry(2, stage, write, WGPUTextureFormat_RGBA32Float, volume),
        gpu::storage_texture_layout_entry(3, stage, write, WGPUTextureFormat_R32Float, volume),
        gpu::storage_texture_layout_entry(4, stage, write, WGPUTextureFormat_RGBA32Uint, volume),
    };
    return gpu::create_bind_group_layout(device, "smoke_texture_bind_group_layout", entries);
}

// Bears the label of the render uniform layout, but is a layout for the compute stage.
gpu::BindGroupLayout create_params_layout(WGPUDevice device) {
    // One uniform at binding 0 holds one 16-byte SmokeShaderParams record.
    const std::array entries{gpu::uniform_buffer_layout_entry(0, WGPUShaderStage_Compute)};
    return gpu::create_bind_group_layout(device, "uniform_bind_group_layout", entries);
}

gpu::ComputePipeline create_compute_pipeline(WGPUDevice device, WGPUPipelineLayout layout, WGPUShaderModule module) {
    WGPUComputePipelineDescriptor descriptor = gpu::default_compute_pipeline_descriptor();
    descriptor.label = gpu::label("Smoke compute pipeline");
    descriptor.layout = layout;
    descriptor.compute.module = module;
    // Every dispatch runs fluid_main; only the bound groups differ between steps.
    descriptor.compute.entryPoint = gpu::label("fluid_main");
    return gpu::ComputePipeline(wgpuDeviceCreateComputePipeline(device, &descriptor));
}

TextureBundle create_volume(WGPUDevice device, std::string_view label, std::uint32_t grid_size,
                            WGPUTextureFormat format) {
    const WGPUTextureDescriptor descriptor = gpu::texture_3d_descriptor(
        label, {.width = grid_size, .height = grid_size, .depthOrArrayLayers = grid_size}, format, VOLUME_USAGE);
    return wrap_render_texture(device, gpu::Texture(wgpuDeviceCreateTexture(device, &descriptor)));
}

SmokeVolumes create_volumes(WGPUDevice device, std::uint32_t grid_size) {
    // Designated initialisers run in order, which is the order of creation.
    return {
        .smoke_texture_1 = create_volume(device, "smoke texture 1", grid_size, WGPUTextureFormat_RGBA32Float),
        .smoke_texture_2 = create_volume(device, "smoke texture 2", grid_size, WGPUTextureFormat_RGBA32Float),
        .packed_smoke_texture = create_volume(device, "packed smoke texture", grid_size, WGPUTextureFormat_RGBA32Uint),
        .poisson_texture_1 = create_volume(device, "poisson texture 1", grid_size, WGPUTextureFormat_R32Float),
        .poisson_texture_2 = create_volume(device, "poisson texture 2", grid_size, WGPUTextureFormat_R32Float),
    };
}

// On the layout the pipeline reports for `group_index`, which goes once the bind group exists.
gpu::BindGroup create_pipeline_bind_group(WGPUDevice device, WGPUComputePipeline pipeline, std::uint32_t group_index,
                                          std::string_view label, std::span<const WGPUBindGroupEntry> entries) {
    // Group 0 takes the volume bindings and group 1 the step params, as fixed by the order of the
    // pipeline layout.
    const gpu::BindGroupLayout layout(wgpuComputePipelineGetBindGroupLayout(pipeline, group_index));
    return gpu::create_bind_group(device, label, layout.get(), entries);
}

// Holds references, so a VolumeSet must not outlive the SmokeVolumes it points into; here both
// live only inside create_smoke_simulation.
struct VolumeSet {
    const TextureBundle& fields;
    const TextureBundle& pressure;
};

gpu::BindGroup create_compute_bind_group(WGPUDevice device, WGPUComputePipeline pipeline, std::string_view label,
                                         VolumeSet input, VolumeSet output, const TextureBundle& packed) {
    // Binding numbers follow the layout: input fields 0, input pressure 1, output fields 2, output
    // pressure 3, packed 4.
    const std::array entries{
        gpu::texture_view_entry(0, input.fields.view.get()),  gpu::texture_view_entry(1, input.pressure.view.get()),
        gpu::texture_view_entry(2, output.fields.view.get()), gpu::texture_view_entry(3, output.pressure.view.get()),
        gpu::texture_view_entry(4, packed.view.get()),
    };
    return create_pipeline_bind_group(device, pipeline, 0, label, entries);
}

}  // namespace

SmokeSimulationBuild create_smoke_simulation(WGPUDevice device, std::uint32_t grid_size) {
    // Only volume_layout is kept past return, so it alone is not const and can be moved out.
    gpu::BindGroupLayout volume_layout = create_volume_layout(device);
    const gpu::BindGroupLayout params_layout = create_params_layout(device);
    const gpu::ShaderModule module = create_shader_module(device, "Smoke compute shader", "smoke_compute.wgsl");
    // The order of this array fixes the group indices: volumes at 0, params at 1.
    const std::array group_layouts{volume_layout.get(), params_layout.get()};
    const gpu::PipelineLayout pipeline_layout =
        gpu::create_pipeline_layout(device, "Compute pipeline layout", group_layouts);
    gpu::ComputePipeline pipeline = create_compute_pipeline(device, pipeline_layout.get(), module.get());

    SmokeVolumes volumes = create_volumes(device, grid_size);
    const VolumeSet set_1{volumes.smoke_texture_1, volumes.poisson_texture_1};
    const VolumeSet set_2{volumes.smoke_texture_2, volumes.poisson_texture_2};
    // Group 1 reads set 1 and writes set 2, and group 2 does the reverse. Alternating between them
    // hands each step's output to the next step.
    gpu::BindGroup bind_group_1 = create_compute_bind_group(device, pipeline.get(), "Smoke compute bind group 1", set_1,
                                                            set_2, volumes.packed_smoke_texture);
    gpu::BindGroup bind_group_2 = create_compute_bind_group(device, pipeline.get(), "Smoke compute bind group 2", set_2,
                                                            set_1, volumes.packed_smoke_texture);

    // The same records seed both the buffers and the CPU copy that update_smoke rewrites each
    // frame.
    const auto params = initial_smoke_params();
    std::array<gpu::Buffer, SMOKE_STEP_COUNT> params_buffers;
    // Each step has its own buffer because queue writes all land before the pass runs. With one
    // shared buffer, every dispatch would see the same step value.
    for (std::size_t i = 0; i < SMOKE_STEP_COUNT; ++i) {
        params_buffers[i] = gpu::create_buffer_with_contents(device, "Smoke shader params buffer",
                                                             std::as_bytes(std::span(&params[i], 1)),
                                                             WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst);
    }
    std::array<gpu::BindGroup, SMOKE_STEP_COUNT> params_bind_groups;
    for (std::size_t i = 0; i < SMOKE_STEP_COUNT; ++i) {
        const std::array entries{gpu::buffer_entry(0, params_buffers[i].get())};
        // Bind group i holds buffer i, and dispatch.step indexes this array.
        params_bind_groups[i] =
            create_pipeline_bind_group(device, pipeline.get(), 1, "Smoke shader params bind group", entries);
    }

    // The VolumeSet references end here; the volumes move into the result apart from the
    // simulation.
    return {.simulation = {.smoke_texture_bind_group_layout = std::move(volume_layout),
                           .smoke_compute_pipeline = std::move(pipeline),
                           .smoke_compute_bind_group_1 = std::move(bind_group_1),
                           .smoke_compute_bind_group_2 = std::move(bind_group_2),
                           .smoke_params = params,
                           .smoke_params_buffers = std::move(params_buffers),
                           .smoke_params_bind_groups = std::move(params_bind_groups),
                           .smoke_grid_size = grid_size},
            .volumes = std::move(volumes)};
}

void record_smoke_compute_pass(const SmokeSimulation& simulation, WGPUCommandEncoder encoder,
                               TrackerPosition position) {
    // Grid 100: (100 + 7) >> 3 = 13 workgroups of 8 on x and y cover 104 voxels, and (100 + 3) >>
    // 2 = 25 workgroups of 4 cover z exactly.
    const WorkgroupCounts counts = smoke_workgroup_counts(simulation.smoke_grid_size);
    WGPUComputePassDescriptor descriptor = gpu::default_compute_pass_descriptor();
    descriptor.label = gpu::label("Smoke pass");
    const gpu::ComputePassEncoder pass(wgpuCommandEncoderBeginComputePass(encoder, &descriptor));
    wgpuComputePassEncoderSetPipeline(pass.get(), simulation.smoke_compute_pipeline.get());
    for (const SmokeDispatch& dispatch : smoke_chain(position)) {
        const gpu::BindGroup& volumes = dispatch.bind_group == SmokeBindGroup::ReadsSet1
                                            ? simulation.smoke_compute_bind_group_1
                                            : simulation.smoke_compute_bind_group_2;
        // Both groups are set before every dispatch, since each step may use a different pair.
        wgpuComputePassEncoderSetBindGroup(pass.get(), 0, volumes.get(), 0, nullptr);
        wgpuComputePassEncoderSetBindGroup(pass.get(), 1, simulation.smoke_params_bind_groups[dispatch.step].get(), 0,
                                           nullptr);
        wgpuComputePassEncoderDispatchWorkgroups(pass.get(), counts.x, counts.y, counts.z);
    }
    wgpuComputePassEncoderEnd(pass.get());
}

void update_smoke(SmokeSimulation& simulation, SmokeBeams& beams, std::uint32_t scene_param, WGPUQueue queue,
                  WGPUCommandEncoder encoder, double demo_time, double frame_time, TrackerPosition position) {
    // The shape comes from the current row, so it switches as the rows pass.
    set_frame_values(simulation.smoke_params, demo_time, frame_time, position.row);
    // All eight buffers are written, including the two extra steps' buffers on frames that skip
    // those steps.
    for (std::size_t i = 0; i < SMOKE_STEP_COUNT; ++i) {
        wgpuQueueWriteBuffer(queue, simulation.smoke_params_buffers[i].get(), 0, &simulation.smoke_params[i],
                             sizeof(SmokeShaderParams));
    }
    update_beams(beams, scene_param, queue, demo_time);
    // The writes above are queue operations, so the pass reads this frame's values once the
    // encoder is submitted after them.
    record_smoke_compute_pass(simulation, encoder, position);
}

}  // namespace zeltra
