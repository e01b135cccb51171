#pragma once
// The show's music player for tests and benchmarks that build the whole demo state: the
// embedded module at 48 kHz, started by nothing, so its position stays at the song's start.
#include "demo/frame/demo_state.hpp"

namespace zeltra::test {

MusicStart silent_music();

}  // namespace zeltra::test
