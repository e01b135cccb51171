// The music player's cost on the embedded "music.xm" at 48,000 Hz: how many seconds of music
// one second of one core renders, and how long the output callback holds the player's lock
// for one 256-frame buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "audio/audio_callback.hpp"
#include "audio/stream_settings.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra {
namespace {

constexpr float rate = 48000.0f;

XmPlayer music_player() {
    const EmbeddedEntry* file = find_file("music.xm");
    check(file != nullptr, "music.xm is not embedded");
    return XmPlayer(parse_xm(file->contents).value_or_stop(), rate);
}

void BM_RenderOneSecondOfMusic(benchmark::State& state) {
    XmPlayer player = music_player();
    const auto samples = static_cast<std::size_t>(2 * rate);
    for (auto _ : state) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < samples; ++i) sum += player.next_sample().value_or(0.0f);
        benchmark::DoNotOptimize(sum);
    }
    // Seconds of music per second of rendering: the real-time factor.
    state.counters["realtime_factor"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneSecondOfMusic)->Unit(benchmark::kMillisecond);

void BM_CallbackLockHoldPer256FrameBuffer(benchmark::State& state) {
    const SharedPlayer player(music_player());
    std::vector<float> slots(2 * output_buffer_frames);
    std::chrono::nanoseconds longest{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        audio_data_callback(player, 2, slots);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(slots.data());
    }
    state.counters["longest_hold_us"] = static_cast<double>(longest.count()) / 1000.0;
    state.counters["buffer_us"] = 1e6 * output_buffer_frames / rate;
}
BENCHMARK(BM_CallbackLockHoldPer256FrameBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeltra
