/*
 * Wraps a libxmp context that renders a module held in memory, one tick per call to next, with
 * amplification 0 and mix 100. The destructor ends the player and releases the module only when
 * loading succeeded, and it frees the context in every case.
 */
#include "music/xmp_render.hpp"

namespace zeltra::testing {

XmpRender::XmpRender(const std::vector<std::uint8_t>& module, int sample_rate)
    : context_(xmp_create_context()), sample_rate_(sample_rate) {
    loaded_ = xmp_load_module_from_memory(context_, module.data(), static_cast<long>(module.size())) == 0 &&
              xmp_start_player(context_, sample_rate, 0) == 0;
    if (loaded_) {
        xmp_set_player(context_, XMP_PLAYER_AMP, 0);
        xmp_set_player(context_, XMP_PLAYER_MIX, 100);
    }
}

XmpRender::~XmpRender() {
    if (loaded_) {
        xmp_end_player(context_);
        xmp_release_module(context_);
    }
    xmp_free_context(context_);
}

RenderedTick XmpRender::next() {
    xmp_play_frame(context_);
    xmp_frame_info info{};
    xmp_get_frame_info(context_, &info);
    const auto* samples = static_cast<const std::int16_t*>(info.buffer);
    const auto count = static_cast<std::size_t>(info.buffer_size) / sizeof(std::int16_t);
    RenderedTick tick{info.pos, info.row, info.frame, frames_, {samples, count}};
    // Samples are interleaved stereo, so each frame holds two int16 values: 3528 bytes are 1764
    // samples, or 882 frames.
    frames_ += static_cast<std::int64_t>(count / 2);
    return tick;
}

}  // namespace zeltra::testing
