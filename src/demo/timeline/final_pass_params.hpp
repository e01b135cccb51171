#pragma once
// What the final pass receives each frame: which composition function runs, how far the
// transition has come, the brightness curve of the first two slides and the beat's blur.
#include <cstdint>

#include "demo/frame/shader_params.hpp"
#include "demo/timeline/scene_kind.hpp"
#include "demo/timeline/transition_style.hpp"

namespace zeltra {

// The opening slides rise out of darkness (slide 0, from -infinity in its first frame) or
// settle from a bright flash (slide 1, 0.8 down to 0 at 4 s); every other scene has 0.
float brightness_offset(SceneKind kind, std::uint32_t param, float scene_time);

// The style's progress curve; 0 in the frame a scene switches, 1 once the transition is done.
float transition_progress(TransitionStyle style, float scene_time, float transition_length);

struct FinalPassInputs {
    SceneKind kind;
    std::uint32_t param;
    TransitionStyle style;
    float transition_length;
    float scene_time;
    float beat_time;
    double demo_time;
    std::uint64_t order;
};

ShaderParams final_pass_params(const FinalPassInputs& inputs);

}  // namespace zeltra
