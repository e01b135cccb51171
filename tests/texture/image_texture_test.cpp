// Decoded images uploaded on a real device and read back byte for byte.
#include "texture/image_texture.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "image_fixtures.hpp"
#include "support/error_scope.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra {
namespace {

using testing_images::PngFixture;

// One image under test. encode gives the file's bytes and expected_rgba the pixels the texture
// must hold; both are functions, so encoding and decoding run inside each test rather than when
// the case list is built.
struct ImageCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    std::function<std::vector<std::uint8_t>()> encode;
    std::function<std::vector<std::uint8_t>()> expected_rgba;
};

ImageCase png_case(const char* name, PngFixture fixture, std::uint32_t width, std::uint32_t height) {
    // The samples are made once and captured by value, so the PNG and the expected pixels come
    // from exactly the same values.
    const auto samples = testing_images::sample_values(fixture, width, height);
    return {name, width, height, [=] { return testing_images::encode_png(fixture, width, height, samples); },
            [=] { return testing_images::expected_rgba(fixture, samples); }};
}

// JPEG pixels are what the decoder makes of them (its own tests bound them); here they only
// have to reach the texture unchanged.
ImageCase jpeg_case(const char* name, bool grey) {
    const std::vector<std::uint8_t> pixels = grey ? std::vector<std::uint8_t>{10, 90, 170, 250, 30, 200}
                                                  : std::vector<std::uint8_t>{250, 10, 10, 10, 250, 10, 10, 10, 250,
                                                                              200, 200, 30, 0, 0, 0, 255, 255, 255};
    const auto encode = [=] { return testing_images::encode_jpeg(3, 2, grey, pixels); };
    // The expected pixels are the decoder's own output for this JPEG. If decoding fails, the empty
    // vector makes the size check in the test fail.
    return {name, 3, 2, encode, [=] {
                auto decoded = decode_image(encode());
                return decoded.ok() ? std::move(decoded).value().rgba : std::vector<std::uint8_t>{};
            }};
}

// Built once, on the first call. The parameterised test and its name generator both index it, so
// the Range in the instantiation below must match its six entries.
const std::vector<ImageCase>& image_cases() {
    static const std::vector<ImageCase> cases = {
        png_case("RgbaPng", {"", PNG_COLOR_TYPE_RGB_ALPHA, 8, false}, 3, 2),
        png_case("GreyPng", {"", PNG_COLOR_TYPE_GRAY, 8, false}, 3, 2),
        png_case("SixteenBitPng", {"", PNG_COLOR_TYPE_RGB, 16, false}, 3, 2),
        png_case("OnePixelWidePng", {"", PNG_COLOR_TYPE_RGB_ALPHA, 8, false}, 1, 3),
        jpeg_case("ColourJpeg", false),
        jpeg_case("GreyJpeg", true),
    };
    return cases;
}

struct FormatCase {
    const char* name;
    WGPUTextureFormat format;
    // Set for the BGRA formats, whose texels store blue before red.
    bool blue_first;
};

const FormatCase formats[] = {
    {"Rgba8UnormSrgb", WGPUTextureFormat_RGBA8UnormSrgb, false},
    {"Bgra8UnormSrgb", WGPUTextureFormat_BGRA8UnormSrgb, true},
    {"Rgba8Unorm", WGPUTextureFormat_RGBA8Unorm, false},
    {"Bgra8Unorm", WGPUTextureFormat_BGRA8Unorm, true},
};

// Reorders decoded RGBA into the format's byte order and never changes a byte's value, even for
// the sRGB formats: (250, 10, 10, 255) becomes 10, 10, 250, 255 when blue_first is set.
std::vector<std::byte> as_texels(std::vector<std::uint8_t> rgba, bool blue_first) {
    std::vector<std::byte> texels;
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const std::uint8_t r = rgba[pixel], g = rgba[pixel + 1], b = rgba[pixel + 2], a = rgba[pixel + 3];
        for (const auto byte : blue_first ? std::array{b, g, r, a} : std::array{r, g, b, a}) {
            texels.push_back(std::byte{byte});
        }
    }
    return texels;
}

class ImageUpload : public testing::TestWithParam<std::tuple<std::size_t, FormatCase>> {};

TEST_P(ImageUpload, TexelsMatchTheDecodedPixelsInTheFormatsByteOrder) {
    const auto& image = image_cases()[std::get<0>(GetParam())];
    const auto& format = std::get<1>(GetParam());
    const auto& gpu = test::gpu_context();

    std::optional<Result<TextureBundle>> bundle;
    // The texture is created inside the error scope, so a validation error from the texture, view
    // or sampler shows up as a failure here. The optional keeps the result alive after the lambda
    // returns.
    EXPECT_EQ(test::validation_error_of([&] {
                  bundle.emplace(texture_from_image_bytes(gpu.device.get(), gpu.queue.get(), image.encode(),
                                                          image.name, format.format, WGPUAddressMode_ClampToEdge,
                                                          WGPUAddressMode_Repeat));
              }),
              WGPUErrorType_NoError)
        << "the texture, its view and its sampler are made as Dawn accepts them";
    ASSERT_TRUE(bundle->ok()) << bundle->error();
    const auto& texture = bundle->value().texture;
    EXPECT_EQ(wgpuTextureGetWidth(texture.get()), image.width);
    EXPECT_EQ(wgpuTextureGetHeight(texture.get()), image.height);
    EXPECT_EQ(wgpuTextureGetDepthOrArrayLayers(texture.get()), 1u);
    EXPECT_EQ(wgpuTextureGetFormat(texture.get()), format.format);
    EXPECT_EQ(wgpuTextureGetDimension(texture.get()), WGPUTextureDimension_2D);
    // The exact usage bits the image texture must be created with.
    EXPECT_EQ(wgpuTextureGetUsage(texture.get()), 0x07u);

    const auto expected = as_texels(image.expected_rgba(), format.blue_first);
    // Catches an expected_rgba of the wrong size, such as the empty one from a failed JPEG decode,
    // before the byte-for-byte comparison.
    ASSERT_EQ(expected.size(), std::size_t{4} * image.width * image.height);
    EXPECT_EQ(test::read_texture(gpu, texture.get()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ImagesAndFormats, ImageUpload,
    testing::Combine(testing::Range<std::size_t>(0, 6), testing::ValuesIn(formats)),
    [](const testing::TestParamInfo<ImageUpload::ParamType>& param) {
        return std::string(image_cases()[std::get<0>(param.param)].name) + "_" + std::get<1>(param.param).name;
    });

// A null device and queue: touching either would crash, so passing shows nothing was created.
Result<TextureBundle> upload_without_device(const std::vector<std::uint8_t>& bytes, WGPUTextureFormat format) {
    return texture_from_image_bytes(nullptr, nullptr, bytes, "never made", format, WGPUAddressMode_ClampToEdge,
                                    WGPUAddressMode_ClampToEdge);
}

TEST(ImageUpload, UndecodableBytesGiveTheDecodersErrorBeforeAnyGpuObject) {
    const auto png = image_cases()[0].encode();
    // Half of a PNG that decodes whole, so the cut alone makes it fail.
    const std::vector<std::uint8_t> truncated_png(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const std::string gif = "GIF89a\x03\x00\x02\x00\x80\x00\x00";
    const std::string bmp = "BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00";
    const std::string garbage = "not an image at all";
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {gif.begin(), gif.end()}, {bmp.begin(), bmp.end()}, {garbage.begin(), garbage.end()}, truncated_png};
    for (const auto& bytes : inputs) {
        const auto decoded = decode_image(bytes);
        // Each input is first shown to be undecodable, so the comparison below shows where the
        // upload takes its error from.
        ASSERT_FALSE(decoded.ok());
        // Decoding comes first, so even an unsupported format yields the decoder's error.
        for (const auto format : {WGPUTextureFormat_BGRA8UnormSrgb, WGPUTextureFormat_RGBA16Float}) {
            const auto uploaded = upload_without_device(bytes, format);
            ASSERT_FALSE(uploaded.ok());
            EXPECT_EQ(uploaded.error(), decoded.error());
        }
    }
}

TEST(ImageUploadDeathTest, UnsupportedFormatStopsAfterDecodingBeforeAnyGpuObject) {
    // The threadsafe style re-executes the test binary to run the dying statement, instead of
    // forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto png = image_cases()[0].encode();
    // Unlike the previous test, this PNG decodes, so it reaches the format check, which ends the
    // process with status 1 before the null device is touched.
    EXPECT_EXIT((void)upload_without_device(png, WGPUTextureFormat_RGBA16Float), testing::ExitedWithCode(1),
                "fatal error: unsupported surface format");
}

}  // namespace
}  // namespace zeltra
