// Frames of the shell's frame cycle on a real window surface: the show from its start, with the
// music playing. Needs a display and a sound output; on a machine without them run it through
// run_headless with lavapipe (see docs/performance.md). "Time" is the wall time of a frame, "CPU" the
// main thread's own work in it: waiting in acquire and present costs none.
#include <benchmark/benchmark.h>

#include "app/app_state.hpp"
#include "app/event_loop.hpp"
#include "app/task.hpp"
#include "app/window.hpp"

namespace zeltra {
namespace {

// Made once per process and kept by every run of the benchmark. Were the window and the event
// loop made per run, each run's end would close the last connection to the X server, which
// then resets, and the next run's connection fails while it does.
AppState& shared_app_state() {
    static const EventLoop loop;
    static AppState app = [] {
        auto state = block_on(init_app_state(create_window()));
        render_frame(state);  // the first frame pays for pipeline and swapchain set-up
        return state;
    }();
    return app;
}

void BM_ShowFrameCycle(benchmark::State& state) {
    AppState& app = shared_app_state();
    for (auto _ : state) render_frame(app);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShowFrameCycle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zeltra
