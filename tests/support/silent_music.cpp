/*
 * Builds a music start whose player is parsed from the embedded music.xm at 48000 Hz, and whose
 * start step ignores the player it is given, so playback never begins.
 */
#include "support/silent_music.hpp"

#include "audio/xm_module.hpp"
#include "base/fatal.hpp"
#include "resources/embedded_dir.hpp"

namespace zeltra::test {

MusicStart silent_music() {
    return {.create_player =
                [] {
                    const EmbeddedEntry* file = find_file("music.xm");
                    check(file != nullptr, "no embedded music.xm");
                    return SharedPlayer(XmPlayer(parse_xm(file->contents).value_or_stop(), 48000.0f));
                },
            .start_playing = [](SharedPlayer) {}};
}

}  // namespace zeltra::test
