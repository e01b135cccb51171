#pragma once
#include "audio/shared_player.hpp"

namespace zeltra {

// The program's one player of the embedded "music.xm", at the default output device's rate or,
// for a device faster than the player renders, at the rate `render_rate_for` gives; set to the
// start of the song. Every failure is a fatal stop.
SharedPlayer create_music_player();

}  // namespace zeltra
