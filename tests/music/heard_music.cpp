/*
 * Builds the offline music from the render and sink rates for the played length, then matches the
 * recording against it window by window. The longest gap-free matched run is measured for energy
 * above the render's Nyquist frequency and in the top band, and the same stretch of the render
 * gives the top band to compare with.
 */
#include "music/heard_music.hpp"

#include <cmath>
#include <vector>

#include "music/offline_music.hpp"

namespace zeltra::testing {

HeardMusic hear_music(std::span<const float> recording, std::uint32_t sink_rate, std::uint32_t render_rate,
                      double played_seconds) {
    const std::vector<float> music = offline_music(static_cast<int>(render_rate), static_cast<int>(sink_rate),
                                                   played_seconds);
    HeardMusic heard;
    heard.match = headless::match_recording(recording, music, sink_rate, heard_music_correlation);
    // The matched windows hold the music only: silence before it would flatter the figure.
    const auto frames = static_cast<std::size_t>(std::lround(heard.match.longest_run_seconds * sink_rate));
    // With no matched window both first_frame and frames are 0, so the span is empty and the
    // energy measures return infinity, their outside energy being 0.
    const std::span<const float> heard_run = recording.subspan(2 * heard.match.first_frame, 2 * frames);
    heard.above_render_nyquist_db = headless::energy_above_db(heard_run, sink_rate, render_rate / 2.0);
    heard.top_band_db = headless::energy_in_band_db(heard_run, sink_rate, top_band_low_hertz, top_band_high_hertz);
    // The run's shift maps its first recording frame into the render: first_frame 12000 with
    // render_minus_recording -2000 is render frame 10000.
    const auto render_first = static_cast<std::size_t>(static_cast<std::int64_t>(heard.match.first_frame) +
                                                       heard.match.render_minus_recording);
    const std::span<const float> render_run = std::span<const float>(music).subspan(2 * render_first, 2 * frames);
    heard.render_top_band_db = headless::energy_in_band_db(render_run, sink_rate, top_band_low_hertz, top_band_high_hertz);
    return heard;
}

}  // namespace zeltra::testing
