// Frames of the shell's frame cycle on a real window surface. Needs a display; on a machine
// without one run it under xvfb-run with SwiftShader (see README). "Time" is the wall time of a
// frame, "CPU" the main thread's own work in it: waiting in acquire and present costs none.
#include <benchmark/benchmark.h>

#include "app/app_state.hpp"
#include "app/event_loop.hpp"
#include "app/task.hpp"
#include "app/window.hpp"

namespace zeltra {
namespace {

void BM_EmptyFrameCycle(benchmark::State& state) {
    const EventLoop loop;
    auto app = block_on(init_app_state(create_window()));
    render_frame(app);  // the first frame pays for pipeline and swapchain set-up
    for (auto _ : state) render_frame(app);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFrameCycle)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
}  // namespace zeltra
