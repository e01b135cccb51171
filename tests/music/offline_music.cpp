/*
 * Renders the module with libxmp one tick at a time until at least `seconds` of stereo audio is
 * collected, scaling each 16-bit sample by 1/32768 into floats. When the two rates match, that
 * render is returned as it is. Otherwise one `src_simple` call with the best sinc converter
 * resamples it, and the result is trimmed to the frames actually produced.
 */
#include "music/offline_music.hpp"

#include <samplerate.h>

#include <stdexcept>

#include "music/music_asset.hpp"
#include "music/xmp_render.hpp"

namespace zeltra::testing {

std::vector<float> offline_music(int render_rate, int device_rate, double seconds) {
    XmpRender render(music_bytes(), render_rate);
    if (!render.loaded()) throw std::runtime_error("libxmp cannot play assets/music.xm");
    std::vector<float> rendered;
    // Two interleaved values per frame. Whole ticks are appended, so the render can run a little
    // past this count.
    const auto samples = static_cast<std::size_t>(seconds * render_rate) * 2;
    while (rendered.size() < samples) {
        for (const std::int16_t sample : render.next().samples) rendered.push_back(sample / 32768.0f);
    }
    if (device_rate == render_rate) return rendered;
    const double ratio = static_cast<double>(device_rate) / render_rate;
    // Room for the scaled frame count plus one spare frame. For example, 48000 frames going from
    // 48000 Hz to 44100 Hz (ratio 0.91875) gives 44100 frames, plus one.
    std::vector<float> converted(static_cast<std::size_t>(static_cast<double>(rendered.size() / 2) * ratio) * 2 + 2);
    SRC_DATA data{};
    data.data_in = rendered.data();
    data.input_frames = static_cast<long>(rendered.size() / 2);
    data.data_out = converted.data();
    data.output_frames = static_cast<long>(converted.size() / 2);
    data.src_ratio = ratio;
    const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, 2);
    if (error != 0) throw std::runtime_error(src_strerror(error));
    // The converter can produce fewer frames than the buffer holds.
    converted.resize(static_cast<std::size_t>(data.output_frames_gen) * 2);
    return converted;
}

}  // namespace zeltra::testing
