#pragma once
// The bolt scene (Starwars): red and blue bolts cross each other. Render Pass 1 draws the
// model's instances into model_target, Render Pass 2 blooms that into effect_target, Render
// Pass 3 composites it as the right copy over two slides.
#include <span>

#include "demo/geometry/camera.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "demo/geometry/xoshiro.hpp"
#include "gpu/webgpu.h"

namespace zeltra {

struct DemoState;

// Odd bolts fly towards -x and even ones towards +x, 10 units per second; one that has
// passed 20 units beyond the centre comes back 30 units out on its own side.
void step_bolts(std::span<SceneInstance, STARWARS_INSTANCE_COUNT> bolts, Xoshiro256PlusPlus& rng, float frame_time);

// The camera the bolts are seen from; once set, it stays for the rest of the show.
void aim_bolt_camera(CameraSetup& camera);

// step_bolts, their records to "Starwars instances Buffer", then the camera.
void update_bolts(DemoState& demo, WGPUQueue queue, double frame_time);

void record_bolt_passes(const DemoState& demo, WGPUCommandEncoder encoder, WGPUTextureView depth_view);

}  // namespace zeltra
