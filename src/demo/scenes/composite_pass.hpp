#pragma once
// The pass that puts an effect over two slides: the slides blended full screen by the final
// pass's transition, then effect_target shrunk into a copy left or right of centre.
#include <cstdint>
#include <string_view>

#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

// Instance ranges of "Instance Buffer": 1 is the left copy, 2 the right one.
enum class EffectCopy : std::uint32_t { Left = 1, Right = 2 };

// Into composite_target. The slides are scene_param and max(scene_param - 1, 7); an index
// without a slide is a fatal stop.
void record_composite_pass(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view,
                           std::string_view label, EffectCopy copy);

}  // namespace zeltra
