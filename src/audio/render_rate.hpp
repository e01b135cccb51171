#pragma once
// The rate the music player renders at for a device of a given rate. libxmp renders at most
// `most_render_rate`; a faster device gets the music at its rate divided by the smallest whole
// number that brings it within that, converted up to the device's own rate.
#include <cstdint>

namespace zeltra {

inline constexpr std::uint32_t most_render_rate = 49170;  // libxmp's XMP_MAX_SRATE

// The device's rate itself when libxmp takes it (or refuses it for being too slow), else the
// device rate divided as above, rounded to whole hertz.
std::uint32_t render_rate_for(std::uint32_t device_rate);

}  // namespace zeltra
