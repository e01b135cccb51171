// Renders a module with libxmp the way the demo hears it and reports what to listen for:
// when each order-list position starts, its peak and loudness, and the longest quiet
// stretch; with "solo" in place of the WAV path, the loudness of each channel alone.
//   render_music INPUT.xm [OUTPUT.wav | solo] [SECONDS]
//
// libxmp at amplification 0 and full stereo separation scales the channel mix by 0.25 with
// linear panning, the demo player's own scale.
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int rate = 48000;

// Keyed by order-list position, so a position played again after a jump adds to the same entry.
struct PositionLevels {
    double start_seconds = 0;
    int peak = 0;
    double sum_of_squares = 0;
    long frames = 0;

    // At least one frame is assumed, so an unplayed position divides safely. The RMS is floored at
    // one step, so silence reads about -90.3 dBFS rather than minus infinity.
    double rms_db() const {
        const double rms = std::sqrt(sum_of_squares / static_cast<double>(std::max(1L, frames)));
        return 20 * std::log10(std::max(1.0, rms) / 32768.0);
    }
};

struct Rendering {
    std::vector<std::int16_t> samples;
    std::vector<PositionLevels> positions;
    // Counted in frames, each one left and right sample pair. The end is the frame where the quiet
    // run last grew.
    long longest_quiet = 0, longest_quiet_end = 0;
};

// Renders `seconds` of the module; `solo` >= 0 mutes every other channel.
Rendering render(const std::vector<char>& module, double seconds, int solo) {
    xmp_context context = xmp_create_context();
    Rendering result;
    if (xmp_load_module_from_memory(context, module.data(), static_cast<long>(module.size())) != 0) {
        std::fprintf(stderr, "the input does not load as a module\n");
        std::exit(1);
    }
    // Format flags 0 ask libxmp for its default interleaved 16-bit signed stereo, which the int16
    // casts below rely on.
    xmp_start_player(context, rate, 0);
    xmp_set_player(context, XMP_PLAYER_AMP, 0);
    xmp_set_player(context, XMP_PLAYER_MIX, 100);
    // The loop runs only when a solo channel is given; mute status 1 silences every channel except
    // the solo one.
    for (int channel = 0; solo >= 0 && channel < XMP_MAX_CHANNELS; ++channel) xmp_channel_mute(context, channel, channel != solo);
    long quiet_run = 0;
    // Half the interleaved sample count is the frame count. The test comes before each player
    // frame, so the render can pass `seconds` by up to one buffer.
    while (static_cast<double>(result.samples.size()) / 2 < seconds * rate) {
        xmp_play_frame(context);
        xmp_frame_info info{};
        xmp_get_frame_info(context, &info);
        // The first visit to a position grows the table. Skipped positions stay zero, and only the
        // new last entry gets a start time: the frames stored so far, in seconds.
        if (info.pos >= static_cast<int>(result.positions.size())) {
            result.positions.resize(static_cast<std::size_t>(info.pos) + 1);
            result.positions.back().start_seconds = static_cast<double>(result.samples.size()) / 2 / rate;
        }
        PositionLevels& levels = result.positions[static_cast<std::size_t>(info.pos)];
        const auto* buffer = static_cast<const std::int16_t*>(info.buffer);
        // buffer_size is in bytes, so halving it gives int16 samples; stepping by two takes one
        // left/right pair per pass.
        for (int i = 0; i < info.buffer_size / 2; i += 2) {
            // The louder side decides both the peak and the quiet test, so a frame is quiet only
            // when both sides are.
            const int loudest = std::max(std::abs(buffer[i]), std::abs(buffer[i + 1]));
            levels.peak = std::max(levels.peak, loudest);
            levels.sum_of_squares += static_cast<double>(buffer[i]) * buffer[i];
            ++levels.frames;
            quiet_run = loudest < 33 ? quiet_run + 1 : 0;  // below -60 dBFS
            if (quiet_run > result.longest_quiet) {
                result.longest_quiet = quiet_run;
                // The frame just measured is the frames already stored plus this pair's index
                // within the buffer.
                result.longest_quiet_end = static_cast<long>(result.samples.size()) / 2 + i / 2;
            }
        }
        // The buffer is appended after the scan, so during the scan samples.size() counts only
        // earlier buffers.
        result.samples.insert(result.samples.end(), buffer, buffer + info.buffer_size / 2);
    }
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
    return result;
}

// Writes a 44-byte PCM header, then the interleaved samples.
void write_wav(const char* path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    auto u16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    // Byte rate and block align come from two channels of two bytes each: 48000 × 4 = 192000 bytes
    // a second.
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

void report_mix(const Rendering& mix) {
    std::printf("pos  start s   peak dBFS  rms dBFS\n");
    for (std::size_t p = 0; p < mix.positions.size(); ++p) {
        const PositionLevels& levels = mix.positions[p];
        // The peak is put against 32768 and floored at one, so a silent position prints about
        // -90.31.
        std::printf("%3zu  %8.3f  %9.2f  %8.2f\n", p, levels.start_seconds,
                    20 * std::log10(std::max(1, levels.peak) / 32768.0), levels.rms_db());
    }
    std::printf("longest stretch below -60 dBFS: %.3f s, ending at %.3f s\n",
                static_cast<double>(mix.longest_quiet) / rate, static_cast<double>(mix.longest_quiet_end) / rate);
}

void report_channels(const std::vector<char>& module, double seconds) {
    std::vector<Rendering> solos;
    // Renders the whole module eight times, each time with one channel audible.
    for (int channel = 0; channel < 8; ++channel) solos.push_back(render(module, seconds, channel));
    std::printf("rms dBFS per channel\npos ");
    for (int channel = 0; channel < 8; ++channel) std::printf("  ch%d  ", channel);
    std::printf("\n");
    // Rows follow the first solo's positions; every solo plays the same module for the same time.
    for (std::size_t p = 0; p < solos[0].positions.size(); ++p) {
        std::printf("%3zu ", p);
        for (const Rendering& solo : solos) std::printf("%6.1f ", solo.positions[p].rms_db());
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_music INPUT.xm [OUTPUT.wav | solo] [SECONDS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> module{std::istreambuf_iterator<char>(in), {}};
    // Without a third argument, 170 seconds are rendered; text that atof cannot read gives 0, and
    // nothing is rendered.
    const double seconds = argc > 3 ? std::atof(argv[3]) : 170.0;
    // "solo" in place of the WAV path gives the per-channel table and writes no file.
    if (argc > 2 && std::strcmp(argv[2], "solo") == 0) {
        report_channels(module, seconds);
        return 0;
    }
    const Rendering mix = render(module, seconds, -1);
    report_mix(mix);
    // Any other second argument is the WAV path, written after the report.
    if (argc > 2) write_wav(argv[2], mix.samples);
    return 0;
}
