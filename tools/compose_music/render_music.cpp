// Renders a module with libxmp the way the demo hears it and reports what to listen for:
// when each order-list position starts, its peak and loudness, and the longest quiet
// stretch.  render_music INPUT.xm [OUTPUT.wav] [SECONDS]
//
// libxmp at amplification 0 and full stereo separation scales the channel mix by 0.25 with
// linear panning, the demo player's own scale.
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int rate = 48000;

struct PositionLevels {
    double start_seconds = 0;
    int peak = 0;
    double sum_of_squares = 0;
    long frames = 0;
};

void write_wav(const char* path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    auto u16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_music INPUT.xm [OUTPUT.wav] [SECONDS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> module{std::istreambuf_iterator<char>(in), {}};
    xmp_context context = xmp_create_context();
    if (module.empty() || xmp_load_module_from_memory(context, module.data(), static_cast<long>(module.size())) != 0) {
        std::fprintf(stderr, "%s does not load as a module\n", argv[1]);
        return 1;
    }
    xmp_start_player(context, rate, 0);
    xmp_set_player(context, XMP_PLAYER_AMP, 0);
    xmp_set_player(context, XMP_PLAYER_MIX, 100);
    const double seconds = argc > 3 ? std::atof(argv[3]) : 170.0;

    std::vector<std::int16_t> samples;
    std::vector<PositionLevels> positions;
    long quiet_run = 0, longest_quiet = 0, longest_quiet_end = 0;
    while (static_cast<double>(samples.size()) / 2 < seconds * rate) {
        xmp_play_frame(context);
        xmp_frame_info info{};
        xmp_get_frame_info(context, &info);
        if (info.pos >= static_cast<int>(positions.size())) {
            positions.resize(static_cast<std::size_t>(info.pos) + 1);
            positions.back().start_seconds = static_cast<double>(samples.size()) / 2 / rate;
        }
        PositionLevels& levels = positions[static_cast<std::size_t>(info.pos)];
        const auto* buffer = static_cast<const std::int16_t*>(info.buffer);
        for (int i = 0; i < info.buffer_size / 2; i += 2) {
            const int loudest = std::max(std::abs(buffer[i]), std::abs(buffer[i + 1]));
            levels.peak = std::max(levels.peak, loudest);
            levels.sum_of_squares += static_cast<double>(buffer[i]) * buffer[i];
            ++levels.frames;
            quiet_run = loudest < 33 ? quiet_run + 1 : 0;  // below -60 dBFS
            if (quiet_run > longest_quiet) {
                longest_quiet = quiet_run;
                longest_quiet_end = static_cast<long>(samples.size()) / 2 + i / 2;
            }
        }
        samples.insert(samples.end(), buffer, buffer + info.buffer_size / 2);
    }
    std::printf("pos  start s   peak dBFS  rms dBFS\n");
    for (std::size_t p = 0; p < positions.size(); ++p) {
        const PositionLevels& levels = positions[p];
        const double rms = std::sqrt(levels.sum_of_squares / static_cast<double>(std::max(1L, levels.frames)));
        std::printf("%3zu  %8.3f  %9.2f  %8.2f\n", p, levels.start_seconds,
                    20 * std::log10(std::max(1, levels.peak) / 32768.0), 20 * std::log10(std::max(1.0, rms) / 32768.0));
    }
    std::printf("longest stretch below -60 dBFS: %.3f s, ending at %.3f s\n",
                static_cast<double>(longest_quiet) / rate, static_cast<double>(longest_quiet_end) / rate);
    if (argc > 2) write_wav(argv[2], samples);
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
    return 0;
}
