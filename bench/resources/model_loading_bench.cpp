// Start-up's model work: the embedded OBJ text read, triangulated and turned into the
// single-index vertex list.
#include <benchmark/benchmark.h>

#include "resources/embedded_dir.hpp"
#include "resources/obj_mesh_data.hpp"

namespace zeltra {
namespace {

void read_model_mesh_data(benchmark::State& state) {
    for (auto _ : state) {
        const auto text = read_embedded_text("pewpew.obj").value_or_stop();
        auto meshes = read_obj_meshes(text, 0.15f, {}).value_or_stop();
        benchmark::DoNotOptimize(meshes);
    }
}
BENCHMARK(read_model_mesh_data)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeltra
