// Plays the embedded music on the default output device as the demo starts it, for the number
// of seconds given, then prints the pair the player reads next and exits without waiting for
// the audio thread.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "audio/audio_thread.hpp"
#include "audio/music_player.hpp"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::stod(argv[1]) : 5.0;
    const zeltra::SharedPlayer player = zeltra::create_music_player();
    zeltra::start_audio_thread(player);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const zeltra::TrackerPosition position = player.position();
    std::printf("%d %d\n", position.order, position.row);
    return 0;
}
