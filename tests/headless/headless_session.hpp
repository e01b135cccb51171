#pragma once
// The display and the sound server a headless run needs, started and stopped by the test.
#include <cstdint>
#include <memory>
#include <optional>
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
    // Stops and resumes the server, as a hung display would stand still: its clients wait
    // wherever they need an answer or room to write.
    void pause();
    void resume();

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

// A PulseAudio server whose default sink is the null sink "demo_sink", in a private
// runtime folder; `parec -d demo_sink.monitor` hears what its clients play.
class NullSoundServer {
public:
    // The sink runs at the server's default rate and format, or in floats at `sink_rate` where
    // one is given.
    explicit NullSoundServer(std::optional<std::uint32_t> sink_rate = std::nullopt);
    ~NullSoundServer();
    std::vector<std::string> environment() const;
    // The sink's rate as the server reports it.
    std::uint32_t sink_rate() const;
    // Whether a client has a playback stream open on the server.
    bool has_stream() const { return !streams().empty(); }
    // A line per playback stream: index, sink, client, driver, sample format,
    // channels and rate ("float32le 2ch 96000Hz").
    std::string streams() const;
    // Whether a client records from the server (the sink's monitor).
    bool has_recording() const;
    // Stops and resumes the server: its clients can write no more sound, so a player that
    // renders only what the server takes stands still.
    void pause();
    void resume();
    // Kills the server at once, as a crash would; its clients lose their connections.
    void stop();

private:
    std::string runtime_dir_;
    std::unique_ptr<ChildProcess> server_;
};

}  // namespace zeltra::headless
