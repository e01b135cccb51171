/*
 * Computes the final pass's per-frame uniform from the current scene, its transition and the beat,
 * with each field coming from its own pure function.
 */
#include "demo/timeline/final_pass_params.hpp"

#include <cmath>
#include <cstddef>

#include "demo/timeline/beat.hpp"

namespace zeltra {
namespace {

// max that takes the other operand when one is not a number.
float max_of_numbers(float a, float b) { return std::fmax(a, b); }

}  // namespace

float brightness_offset(SceneKind kind, std::uint32_t param, float scene_time) {
    if (kind != SceneKind::Slide) return 0.0f;
    // Scene time 0 gives -infinity; at 0.5 s the offset is -2, and it rises towards 0 from there.
    if (param == 0) return -1.0f / scene_time;
    // At 0 s this is 1 - 0.2 = 0.8. From 4 s on, 1/5 - 0.2 is 0 or below, and the max clamps it to
    // 0.
    if (param == 1) return max_of_numbers(1.0f / (scene_time + 1.0f) - 0.2f, 0.0f);
    return 0.0f;
}

float transition_progress(TransitionStyle style, float scene_time, float transition_length) {
    switch (style) {
        case TransitionStyle::FadeTransition: return scene_time / transition_length;
        case TransitionStyle::BlinkTransition: {
            // Slowly towards black, then a quick opening that ends at 5 s.
            const float u = 0.2f * scene_time;
            return max_of_numbers(10.0f * u - 9.0f, 0.526f * u);
        }
        // Twice the scene time, so the value reaches 1 at 0.5 s.
        case TransitionStyle::QuickBlinkTransition: return scene_time + scene_time;
        case TransitionStyle::NoTransition:
        case TransitionStyle::SlideTransition: break;
    }
    return scene_time;
}

ShaderParams final_pass_params(const FinalPassInputs& inputs) {
    // The function table is indexed by the style's enumerator value.
    return {.shader_function = TRANSITION_FUNCTION_TABLE[static_cast<std::size_t>(inputs.style)],
            .time = static_cast<float>(inputs.demo_time),
            .x = brightness_offset(inputs.kind, inputs.param, inputs.scene_time),
            .transition = transition_progress(inputs.style, inputs.scene_time, inputs.transition_length),
            .x2 = blur_pulse(inputs.order, inputs.beat_time)};
}

}  // namespace zeltra
