#pragma once
// Getting a finished frame off the GPU: its copy is recorded with the frame's own passes, so
// one submission renders and copies, and only written frames pay for the copy.
#include <cstdint>
#include <vector>

#include "gpu/handle.hpp"

namespace zeltra::capture {

class FrameReadback {
public:
    // For a BGRA8 texture of the render size.
    explicit FrameReadback(WGPUDevice device);

    void record_copy(WGPUCommandEncoder encoder, WGPUTexture frame) const;

    // After the copy's submission: the frame as 8-bit RGBA, rows top to bottom.
    std::vector<std::uint8_t> read_rgba(WGPUInstance instance) const;

private:
    gpu::Buffer buffer_;
};

}  // namespace zeltra::capture
