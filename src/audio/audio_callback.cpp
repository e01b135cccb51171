/*
 * Turns the shared player's stereo into one interleaved float buffer with the stream's channel
 * count, either directly or through a rate converter.
 */
#include "audio/audio_callback.hpp"

#include <algorithm>

#include "base/fatal.hpp"

namespace zeltra {

namespace {

// The frame holds at least one slot. With four channels, (L, R) becomes L, R, 0, 0; with one
// channel, (0.5, 0.25) becomes (0.5 + 0.25) / 2 = 0.375.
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

void audio_data_callback(const SharedPlayer& player, std::uint16_t channels, std::span<float> slots,
                         RateConverter* converter) {
    // No music behind a fatal message waiting for its reader; the player may be held by the failing thread.
    if (fatal_stop_begun()) {
        std::fill(slots.begin(), slots.end(), 0.0f);
        return;
    }
    const PlayerLock music = player.lock();
    // A player with nothing to give yields 0.0, so the rest of the buffer is silence.
    const auto next = [&music] { return music->next_sample().value_or(0.0f); };
    // Only whole frames are filled, so 1024 slots over 2 channels are 512 frames;
    // stream_settings_for makes sure the channel count is never zero.
    const std::size_t frames = slots.size() / channels;
    const auto frame_slots = [&](std::size_t frame) { return slots.subspan(frame * channels, channels); };
    if (converter == nullptr) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // Left is asked for before right, which is the order the player yields them in.
            const float left = next();
            const float right = next();
            write_stereo_frame(frame_slots(frame), left, right);
        }
        return;
    }
    // Each call to convert gives at most block_frames, so a 1024-frame buffer takes four calls of
    // 256, and `done` moves on by what each call gives.
    for (std::size_t done = 0; done < frames;) {
        const std::span<const float> stereo = converter->convert(frames - done, next);
        for (std::size_t frame = 0; 2 * frame < stereo.size(); ++frame, ++done) {
            write_stereo_frame(frame_slots(done), stereo[2 * frame], stereo[2 * frame + 1]);
        }
    }
}

}  // namespace zeltra
