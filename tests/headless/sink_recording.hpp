#pragma once
// What the null sink of a NullSoundServer plays, recorded from its monitor at the sink's own
// rate, so nothing on the way converts it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"

namespace zeltra::headless {

class SinkRecording {
public:
    // Records into `path` (32-bit floats, stereo, at the sink's rate) from when it returns until
    // stop().
    SinkRecording(const NullSoundServer& server, std::string path);

    std::uint32_t rate() const { return rate_; }

    // Ends the recording; its stereo frames, left and right interleaved.
    std::vector<float> stop();

private:
    std::string path_;
    std::uint32_t rate_;
    std::unique_ptr<ChildProcess> recorder_;
};

}  // namespace zeltra::headless
