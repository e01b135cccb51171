#pragma once
// Encodes written frames as PNG on threads of their own, so the steps after a written frame go
// on while it is compressed; compressing a frame takes longer than rendering a light one. At
// most FRAMES_IN_FLIGHT frames wait: handing over one more first waits for the oldest.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <future>

#include "capture/show_capture.hpp"

namespace zeltra::capture {

class PngWriter {
public:
    // 8 MB each at the render size.
    static constexpr std::size_t FRAMES_IN_FLIGHT = 4;

    PngWriter() = default;
    ~PngWriter() { finish(); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    void write(std::filesystem::path path, CapturedFrame frame);

    // Waits until every frame handed over is in its file.
    void finish();

private:
    std::deque<std::future<void>> pending_;
};

}  // namespace zeltra::capture
