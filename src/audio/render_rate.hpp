#pragma once
// The rate the music player renders at for a device of a given rate. libxmp renders at most
// `most_render_rate`; a faster device gets the music at `converted_render_rate`, converted up to
// the device's own rate. A whole-number division of the device's rate would leave a 64 kHz
// device only 16 kHz of treble; 48 kHz keeps the whole audible band at every rate.
#include <cstdint>

namespace zeltra {

inline constexpr std::uint32_t most_render_rate = 49170;  // libxmp's XMP_MAX_SRATE
inline constexpr std::uint32_t converted_render_rate = 48000;

// The device's rate itself when libxmp takes it (or refuses it for being too slow), else
// `converted_render_rate`.
std::uint32_t render_rate_for(std::uint32_t device_rate);

}  // namespace zeltra
