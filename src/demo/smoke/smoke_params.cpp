/*
 * Fixed tables and pure helpers for the smoke compute steps. They make one params record per step,
 * write the frame's time and shape into every record, and pick the dispatch order from the tracker
 * position, all without GPU calls.
 */
#include "demo/smoke/smoke_params.hpp"

namespace zeltra {
namespace {

// Dispatches alternate between the two bind groups, so each step reads what the one before wrote.
// The first two entries are the extra steps that smoke_chain cuts off.
constexpr std::array<SmokeDispatch, 8> FULL_CHAIN{{
    {6, SmokeBindGroup::ReadsSet1},
    {7, SmokeBindGroup::ReadsSet2},
    {0, SmokeBindGroup::ReadsSet1},
    {1, SmokeBindGroup::ReadsSet2},
    {2, SmokeBindGroup::ReadsSet1},
    {3, SmokeBindGroup::ReadsSet2},
    {4, SmokeBindGroup::ReadsSet1},
    {5, SmokeBindGroup::ReadsSet2},
}};
constexpr std::size_t EXTRA_STEP_COUNT = 2;

}  // namespace

std::array<SmokeShaderParams, SMOKE_STEP_COUNT> initial_smoke_params() {
    std::array<SmokeShaderParams, SMOKE_STEP_COUNT> params{};
    for (std::size_t i = 0; i < params.size(); ++i) params[i].step = static_cast<std::int32_t>(i);
    return params;
}

// Row 20: 20 & 16 is 16, so 1.0. Rows 0-15 of each 32 give 0.0.
float shape_selector(std::uint32_t row) { return (row & 16u) != 0 ? 1.0f : 0.0f; }

void set_frame_values(std::array<SmokeShaderParams, SMOKE_STEP_COUNT>& params, double demo_time, double frame_time,
                      std::uint32_t row) {
    const float x = shape_selector(row);
    for (auto& record : params) {
        record.delta_time = static_cast<float>(frame_time);
        record.time = static_cast<float>(demo_time);
        record.x = x;
    }
}

// Order 22, row 17: 17 & 15 is 1, below 3, and 22 & ~3 is 20, so the extra steps run.
bool runs_extra_steps(TrackerPosition position) { return (position.row & 15u) < 3 && (position.order & ~3u) == 20; }

std::span<const SmokeDispatch> smoke_chain(TrackerPosition position) {
    const std::span<const SmokeDispatch> chain(FULL_CHAIN);
    return runs_extra_steps(position) ? chain : chain.subspan(EXTRA_STEP_COUNT);
}

}  // namespace zeltra
