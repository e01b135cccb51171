#pragma once
// The show's music as it should reach a device: libxmp's render of the committed module from
// its start, at the rate the player renders for the device, brought to the device's rate by
// libsamplerate's best converter where the two differ. Stereo floats, left and right interleaved.
#include <vector>

namespace zeltra::testing {

std::vector<float> offline_music(int render_rate, int device_rate, double seconds);

}  // namespace zeltra::testing
