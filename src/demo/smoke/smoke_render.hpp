#pragma once
// What the smoke render pass binds besides the shared uniforms: the packed density volume
// (group 0) and the beams (group 2), and the per-frame upload of the beams.
#include <cstdint>

#include "demo/smoke/smoke_beams.hpp"
#include "gpu/handle.hpp"

namespace zeltra {

struct SmokeRenderObjects {
    gpu::BindGroupLayout smoke_render_bind_group_layout;  // "Smoke render bind group layout"
    gpu::BindGroupLayout zeltras_bind_group_layout;       // "Zeltras bind group layout"
    gpu::BindGroup smoke_render_bind_group;               // "Smoke render bind group"
};

// Both layouts for the fragment stage, and the bind group of `packed_view`, the view of
// "packed smoke texture".
SmokeRenderObjects create_smoke_render_objects(WGPUDevice device, WGPUTextureView packed_view);

struct SmokeBeams {
    Zeltras zeltras_uniform;
    gpu::Buffer zeltras_buffer;         // "Smoke zeltras buffer"
    gpu::BindGroup zeltras_bind_group;  // "Zeltras uniform bind group"
};

// The buffer holds INITIAL_ZELTRAS, as does the CPU copy.
SmokeBeams create_smoke_beams(WGPUDevice device, WGPUBindGroupLayout zeltras_layout);

// place_beams at the demo time, then the whole uniform to the buffer.
void update_beams(SmokeBeams& beams, std::uint32_t scene_param, WGPUQueue queue, double demo_time);

}  // namespace zeltra
