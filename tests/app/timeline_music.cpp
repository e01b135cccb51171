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

std::vector<double> walk_the_timeline() {
    const EmbeddedEntry* file = find_file("music.xm");
    if (file == nullptr) throw std::runtime_error("\"music.xm\" is not an embedded file");
    XmPlayer player(parse_xm(file->contents).value_or_stop(), music_rate);
    player.go_to_start();
    std::vector<double> starts{0.0};
    for (std::size_t frame = 0; starts.size() < SCENE_TIMELINE.size(); ++frame) {
        if (!player.next_sample() || !player.next_sample()) throw std::runtime_error("the music cannot be played");
        if (next_row_reached(SCENE_TIMELINE[starts.size()].start(), player.position())) {
            starts.push_back(static_cast<double>(frame + 1) / music_rate);
        }
    }
    return starts;
}

}  // namespace

std::span<const double> row_start_seconds() {
    static const std::vector<double> starts = walk_the_timeline();
    return starts;
}

std::size_t row_at_music(double seconds) {
    const auto starts = row_start_seconds();
    const auto after = std::upper_bound(starts.begin(), starts.end(), seconds);
    return after == starts.begin() ? 0 : static_cast<std::size_t>(after - starts.begin()) - 1;
}

}  // namespace zeltra
