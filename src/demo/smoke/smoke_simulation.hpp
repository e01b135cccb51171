#pragma once
// The smoke scene's volume: velocity, density and pressure on a grid of voxels, advanced every
// frame of the scene by one compute shader run as a chain of steps ("Smoke pass"), whose last
// step packs the density as half floats for the ray march of the same frame.
#include <array>
#include <cstdint>

#include "audio/tracker_position.hpp"
#include "demo/smoke/smoke_params.hpp"
#include "demo/smoke/smoke_render.hpp"
#include "gpu/handle.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra {

inline constexpr std::uint32_t SMOKE_GRID_SIZE = 100;

struct SmokeSimulation {
    gpu::BindGroupLayout smoke_texture_bind_group_layout;  // "smoke_texture_bind_group_layout"
    gpu::ComputePipeline smoke_compute_pipeline;
    gpu::BindGroup smoke_compute_bind_group_1;  // reads set 1, writes set 2
    gpu::BindGroup smoke_compute_bind_group_2;  // reads set 2, writes set 1
    std::array<SmokeShaderParams, SMOKE_STEP_COUNT> smoke_params;
    std::array<gpu::Buffer, SMOKE_STEP_COUNT> smoke_params_buffers;
    std::array<gpu::BindGroup, SMOKE_STEP_COUNT> smoke_params_bind_groups;
    std::uint32_t smoke_grid_size;
};

// The five volumes, each grid_size texels a side, starting at zero. Set 1 is smoke texture 1
// with poisson texture 1, set 2 the other two; between frames the state is in set 1.
struct SmokeVolumes {
    TextureBundle smoke_texture_1;  // Rgba32Float: velocity in voxels per second, density in w
    TextureBundle smoke_texture_2;
    TextureBundle packed_smoke_texture;  // Rgba32Uint: each voxel's 2 x 2 x 2 densities as half floats
    TextureBundle poisson_texture_1;     // R32Float: pressure
    TextureBundle poisson_texture_2;
};

// The volumes only need to live until the bind groups that use them exist, and until the render
// objects have taken the packed texture's view.
struct SmokeSimulationBuild {
    SmokeSimulation simulation;
    SmokeVolumes volumes;
};

// Layouts, shader, pipeline, volumes, both ping-pong bind groups and the eight step parameters
// with their buffers and bind groups. Smaller grids serve tests; the show uses SMOKE_GRID_SIZE.
SmokeSimulationBuild create_smoke_simulation(WGPUDevice device, std::uint32_t grid_size = SMOKE_GRID_SIZE);

// The "Smoke pass": the frame's chain of dispatches (smoke_chain) over the whole grid.
void record_smoke_compute_pass(const SmokeSimulation& simulation, WGPUCommandEncoder encoder, TrackerPosition position);

// One frame of the scene: the step parameters, then the beams, then the compute pass.
void update_smoke(SmokeSimulation& simulation, SmokeBeams& beams, std::uint32_t scene_param, WGPUQueue queue,
                  WGPUCommandEncoder encoder, double demo_time, double frame_time, TrackerPosition position);

}  // namespace zeltra
