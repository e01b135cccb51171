/*
 * Empty definitions of the smoke scene's two calls; each does nothing with its arguments.
 */
#include "demo/smoke_scene.hpp"

namespace zeltra {

void update_smoke_scene(DemoState&, WGPUQueue, WGPUCommandEncoder, double, double, TrackerPosition) {}

void record_smoke_pass(const DemoState&, WGPUCommandEncoder, WGPUTextureView) {}

}  // namespace zeltra
