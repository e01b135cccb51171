/*
 * Keeps a queue of asynchronous PNG encodings in hand-over order, and waits on the oldest before
 * adding one past FRAMES_IN_FLIGHT.
 */
#include "capture/png_writer.hpp"

#include "capture/capture_files.hpp"

namespace zeltra::capture {

void PngWriter::write(std::filesystem::path path, CapturedFrame frame) {
    if (pending_.size() == FRAMES_IN_FLIGHT) {
        // get also rethrows any exception thrown while encoding that frame.
        pending_.front().get();
        pending_.pop_front();
    }
    pending_.push_back(std::async(std::launch::async, [path = std::move(path), frame = std::move(frame)] {
        write_frame_png(path, frame);
    }));
}

void PngWriter::finish() {
    for (auto& written : pending_) written.get();
    pending_.clear();
}

}  // namespace zeltra::capture
