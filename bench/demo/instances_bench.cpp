// Per-frame cost of the instance records and the camera matrix.
#include <benchmark/benchmark.h>

#include "demo/geometry/camera.hpp"
#include "demo/geometry/instance_record.hpp"
#include "demo/geometry/instance_scatter.hpp"

namespace zeltra {
namespace {

// Only the conversion of the discs into records is timed: the scatter is built once, before the
// loop.
void BM_ToInstanceRecordsOfAllDiscs(benchmark::State& state) {
    const InstanceScatter scatter = scatter_instances();
    for (auto _ : state) {
        auto records = to_instance_records(scatter.cd_instances);
        benchmark::DoNotOptimize(records.data());
    }
    // Items count discs, iterations times CD_INSTANCE_COUNT, so the rate reads as discs per
    // second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(CD_INSTANCE_COUNT));
}
BENCHMARK(BM_ToInstanceRecordsOfAllDiscs);

void BM_UpdateViewProj(benchmark::State& state) {
    CameraSetup camera = INITIAL_CAMERA_SETUP;
    CameraUniform uniform;
    for (auto _ : state) {
        // Passing the camera through DoNotOptimize each iteration keeps the matrix from being
        // computed once and hoisted out of the loop.
        benchmark::DoNotOptimize(camera);
        update_view_proj(uniform, camera);
        benchmark::DoNotOptimize(uniform);
    }
}
BENCHMARK(BM_UpdateViewProj);

}  // namespace
}  // namespace zeltra
