#pragma once
// The smoke simulation's step parameters and the pure rules of its frame: which steps run in
// which order on which ping-pong set, the shape the extra steps add, and the dispatch size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "audio/tracker_position.hpp"

namespace zeltra {

// Byte for byte the compute shader's uniform `ShaderParams`.
struct SmokeShaderParams {
    std::int32_t step = 0;    // 0-7, fixed per record
    float delta_time = 0.0f;  // seconds since the previous frame
    float time = 0.0f;        // seconds since demo_start
    float x = 0.0f;           // step 6: 0 adds the cube edges, 1 the heart
};

static_assert(sizeof(SmokeShaderParams) == 16);
static_assert(offsetof(SmokeShaderParams, step) == 0);
static_assert(offsetof(SmokeShaderParams, delta_time) == 4);
static_assert(offsetof(SmokeShaderParams, time) == 8);
static_assert(offsetof(SmokeShaderParams, x) == 12);

inline constexpr std::size_t SMOKE_STEP_COUNT = 8;

// Record i has step i and zero values.
std::array<SmokeShaderParams, SMOKE_STEP_COUNT> initial_smoke_params();

// 1.0 (the heart) in rows whose bit 16 is set, 0.0 (the cube edges) otherwise.
float shape_selector(std::uint32_t row);

// Every record takes this frame's times and shape; only `step` stays.
void set_frame_values(std::array<SmokeShaderParams, SMOKE_STEP_COUNT>& params, double demo_time, double frame_time,
                      std::uint32_t row);

// Orders 20-23, rows 0-2 of each group of 16.
bool runs_extra_steps(TrackerPosition position);

// Which compute bind group a dispatch uses: set 1 read and set 2 written, or the reverse.
enum class SmokeBindGroup : std::uint8_t { ReadsSet1, ReadsSet2 };

struct SmokeDispatch {
    std::uint32_t step;  // also the index of the params bind group
    SmokeBindGroup bind_group;
};

// The frame's dispatches in order: add shape and copy back when the row calls for them, then
// inject, diffuse twice, project, advect, project and pack. Both chains end with the state in set 1.
std::span<const SmokeDispatch> smoke_chain(TrackerPosition position);

struct WorkgroupCounts {
    std::uint32_t x;
    std::uint32_t y;
    std::uint32_t z;
};

// Rounded up to whole 8 x 8 x 4 workgroups, so every voxel of a grid of edge N gets one invocation.
constexpr WorkgroupCounts smoke_workgroup_counts(std::uint32_t grid_size) {
    return {(grid_size + 7) >> 3, (grid_size + 7) >> 3, (grid_size + 3) >> 2};
}

}  // namespace zeltra
