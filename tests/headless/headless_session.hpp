#pragma once
// The display and the sound server a headless run needs, started and stopped by the test.
#include <memory>
#include <string>
#include <vector>

#include "headless/child_process.hpp"

namespace zeltra::headless {

// An Xvfb screen of 1920 x 1080 on a free display number, white where no window has drawn.
class VirtualDisplay {
public:
    VirtualDisplay();
    const std::string& name() const { return name_; }  // ":N"
    std::vector<std::string> environment() const { return {"DISPLAY=" + name_}; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

// A PulseAudio server whose default sink is the null sink "demo_sink", in a private
// runtime folder; `parec -d demo_sink.monitor` hears what its clients play.
class NullSoundServer {
public:
    NullSoundServer();
    ~NullSoundServer();
    std::vector<std::string> environment() const;
    // Kills the server at once, as a crash would; its clients lose their connections.
    void stop();

private:
    std::string runtime_dir_;
    std::unique_ptr<ChildProcess> server_;
};

}  // namespace zeltra::headless
