#pragma once
// The show in stepped time, without a window or a sound device: every step updates the demo
// on a stepped clock and takes exactly one step's music from the player; a step renders only
// when its frame is wanted, or when the next step's switch copies its picture for a
// transition to show.
#include <cstdint>
#include <optional>
#include <vector>

#include "audio/tracker_position.hpp"
#include "demo/frame/demo_state.hpp"
#include "gpu/handle.hpp"
#include "texture/texture_bundle.hpp"

#include "capture/frame_readback.hpp"

namespace zeltra::capture {

// The music's rate in the capture, whatever a sound device would ask for.
inline constexpr std::uint32_t CAPTURE_SAMPLE_RATE = 48000;

// The program takes an sRGB format when its surface offers one, as every Vulkan surface here does.
inline constexpr WGPUTextureFormat CAPTURE_SURFACE_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

struct CapturedFrame {
    std::uint64_t step;
    TrackerPosition position;  // what the step's update read
    std::uint32_t timeline_row;
    std::vector<std::uint8_t> rgba;  // the render size, 8-bit RGBA, rows top to bottom
};

struct StepOutput {
    std::vector<float> music;  // the step's sample frames, left and right in turn
    std::optional<CapturedFrame> frame;
};

struct CaptureGpu {
    gpu::Instance instance;
    gpu::Device device;
    gpu::Queue queue;
};

class ShowCapture {
public:
    explicit ShowCapture(std::uint32_t steps_per_second);

    // The next step, its frame read back when `write`.
    StepOutput step(bool write);

    std::uint64_t next_step() const { return clock_.step(); }
    std::uint32_t steps_per_second() const { return steps_per_second_; }

    // For benchmarks that start at a row of their choice and draw beside the capture.
    DemoState& demo() { return demo_; }
    const CaptureGpu& gpu() const { return gpu_; }

private:
    std::vector<float> take_music();

    std::uint32_t steps_per_second_;
    CaptureGpu gpu_;
    SteppedClock clock_;
    DemoState demo_;
    TextureBundle depth_;
    gpu::RenderPipeline final_pipeline_;
    TextureBundle frame_;
    FrameReadback readback_;
};

// Music time in seconds at which the show's last row starts, for a player of the embedded
// music at the capture's rate.
double last_row_start_seconds();

}  // namespace zeltra::capture
