#pragma once
// What the null sink of a NullSoundServer plays, recorded from its monitor, to tell sound from
// silence.
#include <memory>
#include <string>

#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"

namespace zeltra::headless {

class SinkRecording {
public:
    // Records into `path` (32-bit floats, stereo, 48 kHz) until stop().
    SinkRecording(const NullSoundServer& server, std::string path);

    // Ends the recording; the root mean square of its loudest tenth of a second, 0 for none.
    // Silence before the sound started, however long, does not lower it.
    double stop_and_measure();

private:
    std::string path_;
    std::unique_ptr<ChildProcess> recorder_;
};

}  // namespace zeltra::headless
