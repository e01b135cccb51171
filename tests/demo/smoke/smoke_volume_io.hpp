#pragma once
// Moving the smoke simulation's volumes between the GPU and the CPU reference's form, and
// running single steps of the compute shader on volumes a test fills.
#include <vector>

#include <glm/vec4.hpp>

#include "demo/smoke/smoke_reference.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra::test {

void upload_fields(const SmokeFields& fields, const TextureBundle& velocity_density, const TextureBundle& pressure);

SmokeFields download_fields(const TextureBundle& velocity_density, const TextureBundle& pressure);

std::vector<glm::uvec4> download_packed(const TextureBundle& packed);

// What every output texel holds before a step runs, so a texel the step leaves alone shows.
inline constexpr float UNWRITTEN_VALUE = -12345.0f;
inline constexpr glm::uint UNWRITTEN_WORD = 0xdeadbeef;

// One dispatch of the simulation's pipeline with its own step parameters, but on volumes of
// the test's sizes: the shader takes the grid's extent from the input, the workgroup count
// from smoke_workgroup_counts of its largest edge.
class SmokeStepRig {
public:
    SmokeStepRig(const SmokeSimulation& simulation, VolumeSize input_size, VolumeSize output_size);

    // The outputs after `params.step` has read `input`; `packed` is read back whatever the step.
    ReferenceStep run(const SmokeFields& input, const SmokeShaderParams& params);

private:
    const SmokeSimulation& simulation_;
    VolumeSize input_size_;
    VolumeSize output_size_;
    TextureBundle input_fields_;
    TextureBundle input_pressure_;
    TextureBundle output_fields_;
    TextureBundle output_pressure_;
    TextureBundle output_packed_;
    gpu::BindGroup bind_group_;
};

}  // namespace zeltra::test
