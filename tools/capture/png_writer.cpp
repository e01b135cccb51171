#include "capture/png_writer.hpp"

#include "capture/capture_files.hpp"

namespace zeltra::capture {

void PngWriter::write(std::filesystem::path path, CapturedFrame frame) {
    finish();
    pending_ = std::async(std::launch::async, [path = std::move(path), frame = std::move(frame)] {
        write_frame_png(path, frame);
    });
}

void PngWriter::finish() {
    if (pending_.valid()) pending_.get();
}

}  // namespace zeltra::capture
