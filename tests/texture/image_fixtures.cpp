/*
 * Builds the test images for the texture tests. sample_values picks channel values for a
 * PngFixture, encode_png packs them into an in-memory PNG through libpng, and expected_rgba turns
 * the same values into the RGBA8 bytes a decoder must give, so a caller makes the samples once and
 * hands them to both. encode_jpeg compresses 8-bit pixels that are already packed, through
 * TurboJPEG. No state is kept between calls.
 */
#include "image_fixtures.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <array>
#include <stdexcept>

namespace zeltra::testing_images {

namespace {

// Gives the number of samples per pixel. Any other colour type, palette for one, throws, so
// encode_png, expected_rgba and sample_values all reject it before reading samples.
int channels_of(int colour_type) {
    switch (colour_type) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: throw std::invalid_argument("colour type without a fixture");
    }
}

// The libpng write callback: the output vector comes back as the io pointer set by
// png_set_write_fn, and each chunk of encoded bytes is appended in the order libpng writes it.
void append_to_vector(png_structp png, png_bytep data, std::size_t length) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

void throw_png_error(png_structp, png_const_charp message) { throw std::runtime_error(message); }

// Rounds a 16-bit sample to the nearest 8-bit value: 385 gives 513 / 257 = 1, while 386 gives 514
// / 257 = 2. An 8-bit value passes through unchanged.
std::uint8_t to_eight_bits(std::uint16_t value, int bit_depth) {
    return static_cast<std::uint8_t>(bit_depth == 16 ? (value + 128u) / 257u : value);
}

}  // namespace

std::vector<std::uint8_t> encode_png(const PngFixture& fixture, std::uint32_t width, std::uint32_t height,
                                     const std::vector<std::uint16_t>& samples) {
    const auto channels = static_cast<std::size_t>(channels_of(fixture.colour_type));
    const std::size_t bytes_per_sample = fixture.bit_depth == 16 ? 2 : 1;
    std::vector<std::uint8_t> raw;
    // PNG stores 16-bit samples big-endian, so the high byte goes first; at 8 bits only the low
    // byte is written.
    for (const auto sample : samples) {
        if (bytes_per_sample == 2) raw.push_back(static_cast<std::uint8_t>(sample >> 8));
        raw.push_back(static_cast<std::uint8_t>(sample & 0xFF));
    }
    std::vector<png_bytep> rows;
    // Each pointer starts a whole row into raw: a 3 x 2 RGB image at 16 bits has rows of 3 * 3 * 2
    // = 18 bytes, so row 1 starts at byte 18. raw must not grow after this point, or the pointers
    // dangle.
    for (std::uint32_t y = 0; y < height; ++y) rows.push_back(raw.data() + y * width * channels * bytes_per_sample);

    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, throw_png_error, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append_to_vector, nullptr);
    png_set_IHDR(png, info, width, height, fixture.bit_depth, fixture.colour_type,
                 fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> expected_rgba(const PngFixture& fixture, const std::vector<std::uint16_t>& samples) {
    const auto channels = static_cast<std::size_t>(channels_of(fixture.colour_type));
    const bool colour = (fixture.colour_type & PNG_COLOR_MASK_COLOR) != 0;
    const bool alpha = (fixture.colour_type & PNG_COLOR_MASK_ALPHA) != 0;
    std::vector<std::uint8_t> rgba;
    for (std::size_t at = 0; at < samples.size(); at += channels) {
        // A grey-alpha pixel has two samples, so sample(channels - 1) is its alpha. A 16-bit grey
        // of 32768 becomes (32768 + 128) / 257 = 128, giving (128, 128, 128, 255) when the file
        // has no alpha.
        const auto sample = [&](std::size_t k) { return to_eight_bits(samples[at + k], fixture.bit_depth); };
        const std::array<std::uint8_t, 4> pixel = {
            sample(0), colour ? sample(1) : sample(0), colour ? sample(2) : sample(0),
            alpha ? sample(channels - 1) : std::uint8_t{255}};
        rgba.insert(rgba.end(), pixel.begin(), pixel.end());
    }
    return rgba;
}

std::vector<std::uint16_t> sample_values(const PngFixture& fixture, std::uint32_t width, std::uint32_t height) {
    // 16-bit values around the rounding edges: 385 -> 1 and 386 -> 2 (">> 8" gives 1 for both),
    // 511 -> 2, 32767 -> 127, 32768 -> 128, 65408 -> 255, 65535 -> 255, 0 -> 0.
    static constexpr std::array<std::uint16_t, 10> sixteen_bit = {385, 386, 511, 32767, 32768,
                                                                  65408, 65535, 0, 1000, 50000};
    const auto count = std::size_t{width} * height * static_cast<std::size_t>(channels_of(fixture.colour_type));
    std::vector<std::uint16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Stepping the table by 7, which shares no factor with its 10 entries, visits all ten
        // values every ten samples: indices 0, 7, 4, 1 give 385, 0, 32768, 386. At 8 bits the
        // multiplier 37 is odd, so the first 256 samples are all distinct: 11, 48, 85 and so on.
        samples[i] = fixture.bit_depth == 16 ? sixteen_bit[(i * 7) % sixteen_bit.size()]
                                             : static_cast<std::uint16_t>((i * 37 + 11) % 256);
    }
    return samples;
}

std::vector<std::uint8_t> encode_jpeg(std::uint32_t width, std::uint32_t height, bool grey,
                                      const std::vector<std::uint8_t>& pixels) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Pitch 0 means the rows are tightly packed, so pixels must hold width * height bytes for
    // grey, or three times that for RGB. The null buffer and zero size let TurboJPEG allocate the
    // output, which is copied and then released with tjFree.
    const int result = tjCompress2(handle, pixels.data(), static_cast<int>(width), 0, static_cast<int>(height),
                                   grey ? TJPF_GRAY : TJPF_RGB, &jpeg, &size, grey ? TJSAMP_GRAY : TJSAMP_444,
                                   100, 0);
    if (result != 0) throw std::runtime_error(tjGetErrorStr2(handle));
    std::vector<std::uint8_t> out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

}  // namespace zeltra::testing_images
