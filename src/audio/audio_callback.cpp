#include "audio/audio_callback.hpp"

#include <algorithm>

namespace zeltra {

namespace {

void write_stereo_frame(std::span<float> frame, float left, float right) {
    if (frame.size() == 1) {
        frame[0] = (left + right) / 2.0f;
        return;
    }
    frame[0] = left;
    frame[1] = right;
    std::fill(frame.begin() + 2, frame.end(), 0.0f);
}

}  // namespace

void audio_data_callback(const SharedPlayer& player, std::uint16_t channels, std::span<float> slots) {
    const PlayerLock music = player.lock();
    const auto next = [&music] { return music->next_sample().value_or(0.0f); };
    for (std::size_t start = 0; start + channels <= slots.size(); start += channels) {
        const float left = next();
        const float right = next();
        write_stereo_frame(slots.subspan(start, channels), left, right);
    }
}

}  // namespace zeltra
