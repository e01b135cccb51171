#pragma once
// Tiny images encoded in the test itself, so the pixels they hold are known exactly.
#include <cstdint>
#include <ostream>
#include <vector>

namespace zeltra::testing_images {

struct PngFixture {
    const char* name;
    int colour_type;  // PNG_COLOR_TYPE_*
    int bit_depth;    // 8 or 16
    bool interlaced;
};

inline void PrintTo(const PngFixture& fixture, std::ostream* out) { *out << fixture.name; }

// `samples` holds width x height x channels values (channels from the colour type), row by row.
std::vector<std::uint8_t> encode_png(const PngFixture& fixture, std::uint32_t width, std::uint32_t height,
                                     const std::vector<std::uint16_t>& samples);

// The RGBA8 the decoder must give: a grey value l as (l, l, l), alpha 255 where the file has
// none, and each 16-bit sample v as (v + 128) / 257, rounded down.
std::vector<std::uint8_t> expected_rgba(const PngFixture& fixture, const std::vector<std::uint16_t>& samples);

// Samples for a fixture: distinct values per pixel and channel, with 16-bit values placed where a
// plain ">> 8" or a rounding slip gives a different byte than (v + 128) / 257.
std::vector<std::uint16_t> sample_values(const PngFixture& fixture, std::uint32_t width, std::uint32_t height);

// Baseline JPEG at quality 100; 3 components without subsampling, or 1 (grey).
std::vector<std::uint8_t> encode_jpeg(std::uint32_t width, std::uint32_t height, bool grey,
                                      const std::vector<std::uint8_t>& pixels);

}  // namespace zeltra::testing_images
