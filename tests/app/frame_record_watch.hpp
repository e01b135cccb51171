#pragma once
// The moments the program writes its frame-rate records, seen as they appear in its standard
// error. Each is written by a frame as it starts, so they are the frame times the program
// logs, to within the watch's polling period.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zeltra {

// The frame-rate records in a standard error's text so far.
std::size_t count_frame_records(const std::string& text);

class FrameRecordWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto polling_period = std::chrono::milliseconds(10);

    explicit FrameRecordWatch(std::string stderr_path);

    // The moments seen so far, in order.
    std::vector<Clock::time_point> moments() const;

private:
    void watch(const std::stop_token& stop);

    std::string stderr_path_;
    mutable std::mutex mutex_;
    std::vector<Clock::time_point> moments_;
    std::jthread thread_;  // last: it stops before the rest goes
};

}  // namespace zeltra
