/*
 * Finds the frame-rate records in a program's standard error, by line ending. count_frame_records
 * counts the ones in a text it is given. A FrameRecordWatch starts a thread when it is built; that
 * thread polls the file and stores the moment each complete record line appears. moments() copies
 * those moments under the shared mutex.
 */
#include "app/frame_record_watch.hpp"

#include <fstream>
#include <string_view>

namespace zeltra {
namespace {

constexpr std::string_view frame_rate_message_end = " frames per second";

}  // namespace

std::size_t count_frame_records(const std::string& text) {
    std::size_t count = 0;
    // Only lines ended by a line feed are counted; a last line still being written is not.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        if (std::string_view(text).substr(0, end).ends_with(frame_rate_message_end)) ++count;
    }
    return count;
}

FrameRecordWatch::FrameRecordWatch(std::string stderr_path)
    : stderr_path_(std::move(stderr_path)), thread_([this](const std::stop_token& stop) { watch(stop); }) {}

std::vector<FrameRecordWatch::Clock::time_point> FrameRecordWatch::moments() const {
    const std::lock_guard lock(mutex_);
    return moments_;
}

void FrameRecordWatch::watch(const std::stop_token& stop) {
    std::ifstream log;
    std::string line;  // a line read in part stays here until its end is written
    while (!stop.stop_requested()) {
        // The file may not exist yet, so each poll tries to open it again.
        if (!log.is_open()) log.open(stderr_path_);
        std::string piece;
        while (log.is_open() && std::getline(log, piece)) {
            line += piece;
            // A piece read up to end of file had no line feed yet, so it waits in `line` for the
            // rest.
            if (log.eof()) break;
            if (line.ends_with(frame_rate_message_end)) {
                const std::lock_guard lock(mutex_);
                moments_.push_back(Clock::now());
            }
            line.clear();
        }
        // Clearing the end-of-file and fail flags lets getline read text appended later.
        log.clear();
        std::this_thread::sleep_for(polling_period);
    }
}

}  // namespace zeltra
