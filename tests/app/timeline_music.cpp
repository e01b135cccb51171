/*
 * Finds when the embedded module reaches timeline positions by playing it with XmPlayer at 44.1
 * kHz, two samples per stereo frame. row_start_seconds caches one walk over every row in a
 * function-local static, and row 0 starts at zero.
 */
#include "app/timeline_music.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "audio/xm_player.hpp"
#include "demo/timeline/scene_switch.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra {
namespace {

// The sound server's rate; at another rate libxmp's whole-frame ticks move the rows by well
// under the tests' margins.
constexpr float music_rate = 44100.0f;

// Seconds to each of `positions`, which rise.
std::vector<double> seconds_to_reach(std::span<const TimelinePosition> positions) {
    const EmbeddedEntry* file = find_file("music.xm");
    if (file == nullptr) throw std::runtime_error("\"music.xm\" is not an embedded file");
    XmPlayer player(parse_xm(file->contents).value_or_stop(), music_rate);
    player.go_to_start();
    std::vector<double> seconds;
    for (std::size_t frame = 0; seconds.size() < positions.size(); ++frame) {
        if (!player.next_sample() || !player.next_sample()) throw std::runtime_error("the music cannot be played");
        // The loop is a while, not an if, because one frame can reach several rising positions,
        // and each of them gets that frame's time.
        while (seconds.size() < positions.size() && next_row_reached(positions[seconds.size()], player.position())) {
            // The position is read after the frame has rendered, so a position reached on frame 0
            // gets 1/44100 s.
            seconds.push_back(static_cast<double>(frame + 1) / music_rate);
        }
    }
    return seconds;
}

std::vector<double> walk_the_timeline() {
    std::vector<TimelinePosition> starts;
    for (std::size_t row = 1; row < SCENE_TIMELINE.size(); ++row) starts.push_back(SCENE_TIMELINE[row].start());
    std::vector<double> seconds{0.0};
    for (const double start : seconds_to_reach(starts)) seconds.push_back(start);
    return seconds;
}

}  // namespace

std::span<const double> row_start_seconds() {
    static const std::vector<double> starts = walk_the_timeline();
    return starts;
}

std::size_t row_at_music(double seconds) {
    const auto starts = row_start_seconds();
    const auto after = std::upper_bound(starts.begin(), starts.end(), seconds);
    // upper_bound finds the first start later than seconds, and the row before it is the last one
    // begun. With starts {0, 4.5} and 4.5 s, the result is row 1; a time before every start gives
    // row 0.
    return after == starts.begin() ? 0 : static_cast<std::size_t>(after - starts.begin()) - 1;
}

double music_seconds_at(TimelinePosition position) { return seconds_to_reach(std::span(&position, 1)).front(); }

}  // namespace zeltra
