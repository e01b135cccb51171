// The music player's cost on the embedded "music.xm": how many seconds of music one second of
// one core renders at 48,000 Hz, and how long the output callback holds the player's lock for
// one output buffer at a device rate (256 frames at 48 kHz; at faster rates the longer buffer,
// converted from the player's 48 kHz).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "audio/audio_callback.hpp"
#include "audio/render_rate.hpp"
#include "audio/stream_settings.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra {
namespace {

constexpr float rate = 48000.0f;

XmPlayer music_player(float render_rate = rate) {
    const EmbeddedEntry* file = find_file("music.xm");
    check(file != nullptr, "music.xm is not embedded");
    return XmPlayer(parse_xm(file->contents).value_or_stop(), render_rate);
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

void BM_CallbackLockHoldPerBuffer(benchmark::State& state) {
    const auto device_rate = static_cast<std::uint32_t>(state.range(0));
    const std::uint32_t render_rate = render_rate_for(device_rate);
    const SharedPlayer player(music_player(static_cast<float>(render_rate)));
    std::optional<RateConverter> converter;
    if (render_rate != device_rate) converter.emplace(render_rate, device_rate);
    const std::uint32_t frames = output_buffer_frames_for(device_rate);
    std::vector<float> slots(2 * frames);
    std::chrono::nanoseconds longest{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        audio_data_callback(player, 2, slots, converter ? &*converter : nullptr);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(slots.data());
    }
    state.counters["longest_hold_us"] = static_cast<double>(longest.count()) / 1000.0;
    state.counters["buffer_us"] = 1e6 * frames / device_rate;
}
BENCHMARK(BM_CallbackLockHoldPerBuffer)->Arg(48000)->Arg(96000)->Arg(192000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeltra
