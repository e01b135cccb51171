#pragma once
// The yardstick of the GPU benchmarks: an off-screen pass at the render size, shaped like the
// scene passes, whose shader takes one texture sample per pixel (one_sample_pass.wgsl, the
// scene shader benchmark's reference too), so a scene pass can be given as a multiple of it.
#include <functional>
#include <string>
#include <string_view>

#include "demo/geometry/fullscreen_quad.hpp"
#include "gpu/handle.hpp"
#include "support/scene_rig.hpp"
#include "texture/texture_bundle.hpp"

namespace zeltra::bench {

// In seconds. A software rasteriser works on threads of this process, so its processor time
// measures the work itself, much less disturbed than the wall time by other load on the machine.
struct SubmissionTime {
    double wall;
    double process_cpu;
    SubmissionTime& operator+=(const SubmissionTime& other) {
        wall += other.wall;
        process_cpu += other.process_cpu;
        return *this;
    }
};

// The text of bench/demo/<file_name>: the reference pass's shader, and shaders the show had
// before, kept to measure today's against. A file that cannot be read is a fatal stop.
std::string bench_shader_source(std::string_view file_name);

// Submits what `encoder` holds and waits for the GPU.
SubmissionTime time_submission(gpu::CommandEncoder encoder);

// Records into a fresh encoder, untimed, then times its submission.
SubmissionTime time_submission(const std::function<void(WGPUCommandEncoder)>& record);

class OneSamplePass {
public:
    OneSamplePass();

    void record(WGPUCommandEncoder encoder) const;

    // The median of three passes, each submitted and waited for.
    [[nodiscard]] SubmissionTime median_time() const;

private:
    test::SceneLayouts layouts_;
    gpu::RenderPipeline pipeline_;
    TextureBundle picture_;
    TextureBundle target_;
    TextureBundle depth_;
    gpu::BindGroup picture_group_;
    gpu::BindGroup uniform_group_;
    QuadBuffers quad_;
    gpu::Buffer instances_;
};

// The process's one pass, made on first use and kept to the end like the benchmarks' other
// GPU objects.
const OneSamplePass& one_sample_pass();

}  // namespace zeltra::bench
