/*
 * Tests decode_image against 3 by 2 PNG and JPEG images that the fixture helpers encode at run
 * time. The PNG cases cover colour types, bit depths and interlacing, and must match the expected
 * RGBA exactly. The JPEG cases allow a few steps of loss but require opaque alpha, and a grey JPEG
 * must put its grey value into all three channels. A last test feeds foreign or damaged data and
 * requires an error with a message.
 */
#include "texture/image_decoding.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <string>

#include "image_fixtures.hpp"

namespace zeltra {
namespace {

using testing_images::PngFixture;

// An odd width and more than one row, so a swapped width and height or a wrong row order changes
// the result.
constexpr std::uint32_t width = 3;
constexpr std::uint32_t height = 2;

class PngDecoding : public testing::TestWithParam<PngFixture> {};

TEST_P(PngDecoding, GivesRgba8InRowOrder) {
    const auto& fixture = GetParam();
    // The same samples are encoded here and turned by expected_rgba into the RGBA the decoder must
    // give, so both sides follow the fixture's colour type and depth.
    const auto samples = testing_images::sample_values(fixture, width, height);
    auto decoded = decode_image(testing_images::encode_png(fixture, width, height, samples));
    // ASSERT ends the test here, because value() cannot be read from a failed result.
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().width, width);
    EXPECT_EQ(decoded.value().height, height);
    EXPECT_EQ(decoded.value().rgba, testing_images::expected_rgba(fixture, samples));
}

// The name lambda labels each case by its fixture, so a failure reads as
// Fixtures/PngDecoding.GivesRgba8InRowOrder/Rgb16.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PngDecoding,
    testing::Values(PngFixture{"Rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
                    PngFixture{"Rgb8", PNG_COLOR_TYPE_RGB, 8, false},
                    PngFixture{"Grey8", PNG_COLOR_TYPE_GRAY, 8, false},
                    PngFixture{"Rgb16", PNG_COLOR_TYPE_RGB, 16, false},
                    PngFixture{"Rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
                    PngFixture{"GreyAlpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
                    PngFixture{"Rgba8Interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true}),
    [](const testing::TestParamInfo<PngFixture>& fixture) { return std::string(fixture.param.name); });

// Saturated, far-apart colours: a quality-100 JPEG keeps each within a few steps, so a swapped
// channel or a wrong alpha cannot pass.
const std::vector<std::uint8_t> jpeg_source_rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255,
                                                   255, 255, 255, 0, 0, 0, 128, 64, 192};
// One grey level per pixel, from black to white, six values for the 3 by 2 image.
const std::vector<std::uint8_t> jpeg_source_grey = {0, 60, 120, 180, 240, 255};

// For a grey source, a pixel's single value is expected in all three channels; for a colour
// source, channel c of pixel p is source[p * 3 + c]. Alpha must be exactly 255.
void expect_near_source(const DecodedImage& image, const std::vector<std::uint8_t>& source, bool grey) {
    ASSERT_EQ(image.rgba.size(), std::size_t{4} * width * height);
    for (std::size_t pixel = 0; pixel < width * height; ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int expected = source[grey ? pixel : pixel * 3 + channel];
            // A tolerance of 3 steps: red 255 decoded as 252 passes, but 251 fails.
            EXPECT_LE(std::abs(image.rgba[pixel * 4 + channel] - expected), 3) << "pixel " << pixel << " channel " << channel;
        }
        EXPECT_EQ(image.rgba[pixel * 4 + 3], 255) << "pixel " << pixel;
    }
}

TEST(JpegDecoding, ColourImageGivesOpaqueRgb) {
    auto decoded = decode_image(testing_images::encode_jpeg(width, height, false, jpeg_source_rgb));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().width, width);
    EXPECT_EQ(decoded.value().height, height);
    expect_near_source(decoded.value(), jpeg_source_rgb, false);
}

TEST(JpegDecoding, GreyImageSpreadsEachValueOverRgb) {
    const auto jpeg = testing_images::encode_jpeg(width, height, true, jpeg_source_grey);
    auto decoded = decode_image(jpeg);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    expect_near_source(decoded.value(), jpeg_source_grey, true);

    // The grey values exactly as a one-channel decode gives them.
    std::vector<std::uint8_t> grey(width * height);
    tjhandle handle = tjInitDecompress();
    // A pitch of 0 makes TurboJPEG use width times the pixel size as the row pitch, and TJPF_GRAY
    // gives one byte a pixel.
    ASSERT_EQ(tjDecompress2(handle, jpeg.data(), jpeg.size(), grey.data(), width, 0, height, TJPF_GRAY, 0), 0);
    tjDestroy(handle);
    for (std::size_t pixel = 0; pixel < grey.size(); ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Exact equality here, unlike the tolerance above: the RGB channels must carry the
            // library's own one-channel result, not a colour conversion of it.
            EXPECT_EQ(decoded.value().rgba[pixel * 4 + channel], grey[pixel]) << "pixel " << pixel;
        }
    }
}

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// Keeps the first `count` bytes of a copy; a count past the end would instead pad the copy with
// zeros.
std::vector<std::uint8_t> first_bytes(std::vector<std::uint8_t> bytes, std::size_t count) {
    bytes.resize(count);
    return bytes;
}

// The cut and damaged cases start from real encoded images, so each cut falls inside an otherwise
// well-formed file.
TEST(ImageDecoding, RejectsOtherFormatsAndDamagedData) {
    const PngFixture rgba8{"Rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false};
    const auto png = testing_images::encode_png(rgba8, width, height, testing_images::sample_values(rgba8, width, height));
    const auto jpeg = testing_images::encode_jpeg(width, height, false, jpeg_source_rgb);
    auto png_bad_crc = png;
    png_bad_crc[20] ^= 0xFF;  // inside the header chunk
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"GIF", bytes_of("GIF89a\x03\x00\x02\x00")},
        {"BMP", bytes_of("BM6\x00\x00\x00\x00\x00\x00\x00\x36\x00")},
        {"text", bytes_of("v 0 0 1\n")},
        {"PNG signature cut short", first_bytes(png, 7)},
        {"JPEG signature cut short", first_bytes(jpeg, 2)},
        {"PNG cut inside the header", first_bytes(png, 20)},
        {"PNG cut before the pixels end", first_bytes(png, png.size() - 20)},
        {"PNG with a damaged header", png_bad_crc},
        {"JPEG cut in the middle", first_bytes(jpeg, jpeg.size() / 2)},
        {"JPEG signature then noise", bytes_of("\xFF\xD8\xFF\x01\x02\x03\x04\x05\x06\x07")},
    };
    // Every case must fail and also give a non-empty message, so a decoder that fails without
    // saying why does not pass.
    for (const auto& c : cases) {
        const auto decoded = decode_image(c.bytes);
        // ASSERT stops at the first input that was accepted, since error() does not apply to a
        // result that succeeded.
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_FALSE(decoded.error().empty()) << c.name;
    }
}

}  // namespace
}  // namespace zeltra
