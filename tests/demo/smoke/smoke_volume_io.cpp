/*
 * Moves smoke fields between 3D textures a test builds and CPU vectors, and runs a single dispatch
 * of the simulation's compute pipeline on them. SmokeStepRig creates its input and output volumes
 * once and binds them in one bind group built from the simulation's layout. run then uploads the
 * input and fills every output texel with the unwritten markers. It next writes the step's
 * parameters, dispatches, waits and reads all three outputs back. The vectors are raw copies of
 * texture bytes, so each element type must match its format: vec4 for RGBA32Float, float for
 * R32Float, uvec4 for RGBA32Uint.
 */
#include "demo/smoke/smoke_volume_io.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "gpu/binding_descriptors.hpp"
#include "gpu/object_creation.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"

namespace zeltra::test {
namespace {

// Reads the whole texture back as bytes and copies them into texels. The count is bytes /
// sizeof(Texel), so a trailing partial texel would be dropped.
template <typename Texel>
std::vector<Texel> download(const TextureBundle& bundle) {
    const std::vector<std::byte> bytes = read_texture(gpu_context(), bundle.texture.get());
    std::vector<Texel> texels(bytes.size() / sizeof(Texel));
    std::memcpy(texels.data(), bytes.data(), texels.size() * sizeof(Texel));
    return texels;
}

// Passes the vector's bytes unchanged to fill_texture, so the vector should hold one texel per
// voxel of the texture's extent.
template <typename Texel>
void upload(const TextureBundle& bundle, const std::vector<Texel>& texels) {
    fill_texture(bundle.texture.get(), std::as_bytes(std::span(texels)));
}

// Converts the signed edges of a VolumeSize to WebGPU's unsigned extent, with the z edge becoming
// depthOrArrayLayers.
WGPUExtent3D extent(VolumeSize size) {
    return {.width = static_cast<std::uint32_t>(size.x),
            .height = static_cast<std::uint32_t>(size.y),
            .depthOrArrayLayers = static_cast<std::uint32_t>(size.z)};
}

}  // namespace

void upload_fields(const SmokeFields& fields, const TextureBundle& velocity_density, const TextureBundle& pressure) {
    upload(velocity_density, fields.velocity_density);
    upload(pressure, fields.pressure);
}

SmokeFields download_fields(const TextureBundle& velocity_density, const TextureBundle& pressure) {
    const WGPUTexture texture = velocity_density.texture.get();
    // The size comes from the velocity texture itself, so in run the fields come back with the
    // output's extent, not the input's.
    const VolumeSize size{static_cast<int>(wgpuTextureGetWidth(texture)),
                          static_cast<int>(wgpuTextureGetHeight(texture)),
                          static_cast<int>(wgpuTextureGetDepthOrArrayLayers(texture))};
    return {size, download<glm::vec4>(velocity_density), download<float>(pressure)};
}

std::vector<glm::uvec4> download_packed(const TextureBundle& packed) { return download<glm::uvec4>(packed); }

SmokeStepRig::SmokeStepRig(const SmokeSimulation& simulation, VolumeSize input_size, VolumeSize output_size)
    : simulation_(simulation),
      input_size_(input_size),
      output_size_(output_size),
      input_fields_(make_volume(extent(input_size), WGPUTextureFormat_RGBA32Float)),
      input_pressure_(make_volume(extent(input_size), WGPUTextureFormat_R32Float)),
      output_fields_(make_volume(extent(output_size), WGPUTextureFormat_RGBA32Float)),
      output_pressure_(make_volume(extent(output_size), WGPUTextureFormat_R32Float)),
      output_packed_(make_volume(extent(output_size), WGPUTextureFormat_RGBA32Uint)) {
    // Bindings 0 to 4 are input fields, input pressure, output fields, output pressure and output
    // packed. These numbers must match the simulation's texture layout.
    const std::array entries{
        gpu::texture_view_entry(0, input_fields_.view.get()),  gpu::texture_view_entry(1, input_pressure_.view.get()),
        gpu::texture_view_entry(2, output_fields_.view.get()), gpu::texture_view_entry(3, output_pressure_.view.get()),
        gpu::texture_view_entry(4, output_packed_.view.get()),
    };
    bind_group_ = gpu::create_bind_group(gpu_context().device.get(), "test smoke volumes",
                                         simulation.smoke_texture_bind_group_layout.get(), entries);
}

ReferenceStep SmokeStepRig::run(const SmokeFields& input, const SmokeShaderParams& params) {
    const auto& gpu = gpu_context();
    upload_fields(input, input_fields_, input_pressure_);
    // Prefilling every output with the unwritten markers lets a test spot texels the dispatch
    // skipped inside the grid, or wrote beyond it when the outputs are larger.
    upload(output_fields_, std::vector<glm::vec4>(output_size_.count(), glm::vec4(UNWRITTEN_VALUE)));
    upload(output_pressure_, std::vector<float>(output_size_.count(), UNWRITTEN_VALUE));
    upload(output_packed_, std::vector<glm::uvec4>(output_size_.count(), glm::uvec4(UNWRITTEN_WORD)));

    // params.step indexes the simulation's per-step buffers and bind groups, so it must be below
    // their count. The write replaces that step's parameters in the shared simulation.
    const auto step = static_cast<std::size_t>(params.step);
    wgpuQueueWriteBuffer(gpu.queue.get(), simulation_.smoke_params_buffers[step].get(), 0, &params, sizeof(params));
    // Counts come from the largest input edge. For example, 13x11x9 gives N = 13, hence counts 2,
    // 2, 4. A grid of 100 gives 13, 13, 25, which covers 104x104x100 invocations.
    const WorkgroupCounts counts =
        smoke_workgroup_counts(static_cast<std::uint32_t>(std::max({input_size_.x, input_size_.y, input_size_.z})));
    gpu::CommandEncoder encoder = make_encoder();
    {
        // The pass lives in its own block, so it goes out of scope before the encoder is moved
        // into submit_and_wait.
        const gpu::ComputePassEncoder pass(wgpuCommandEncoderBeginComputePass(encoder.get(), nullptr));
        wgpuComputePassEncoderSetPipeline(pass.get(), simulation_.smoke_compute_pipeline.get());
        wgpuComputePassEncoderSetBindGroup(pass.get(), 0, bind_group_.get(), 0, nullptr);
        // Group 0 holds the rig's volumes and group 1 holds this step's parameter buffer.
        wgpuComputePassEncoderSetBindGroup(pass.get(), 1, simulation_.smoke_params_bind_groups[step].get(), 0, nullptr);
        wgpuComputePassEncoderDispatchWorkgroups(pass.get(), counts.x, counts.y, counts.z);
        wgpuComputePassEncoderEnd(pass.get());
    }
    // Waiting for the submission before downloading makes the readback show this dispatch's
    // results.
    submit_and_wait(gpu, std::move(encoder));
    return {download_fields(output_fields_, output_pressure_), download_packed(output_packed_)};
}

}  // namespace zeltra::test
