#pragma once
// Encodes written frames as PNG on a thread of its own, one frame at a time, so the steps
// after a written frame go on while it is compressed. At most one frame waits: handing over
// the next waits for the one before.
#include <filesystem>
#include <future>

#include "capture/show_capture.hpp"

namespace zeltra::capture {

class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter() { finish(); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    void write(std::filesystem::path path, CapturedFrame frame);

    // Waits until every frame handed over is in its file.
    void finish();

private:
    std::future<void> pending_;
};

}  // namespace zeltra::capture
