/*
 * Tests the noise's gradient and footprint filtering, the panorama's determinism, seamless wrap,
 * brightness split and sun placement, and the JPEG frame headers of the asset and of a preview.
 * Most panorama tests share one 512 x 256 preview, rendered once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>

#include "panorama/noise.hpp"
#include "panorama/panorama_image.hpp"
#include "panorama/scene.hpp"
#include "scenery_assets.hpp"

namespace zeltra::scenery {
namespace {

// A quick preview of the scene: one sample per pixel.
const RgbImage& preview() {
    // A function-local static renders on first use only, and the later tests reuse it.
    static const RgbImage image = render_panorama(open_ocean_scene(), 512, 256, 1);
    return image;
}

double mean_abs_difference(const RgbImage& image, int column_a, int column_b) {
    double sum = 0.0;
    for (int row = 0; row < image.height; ++row)
        for (int c = 0; c < 3; ++c)
            sum += std::abs(image.pixels[(row * image.width + column_a) * 3 + c] - image.pixels[(row * image.width + column_b) * 3 + c]);
    return sum / (image.height * 3);
}

double mean_brightness(const RgbImage& image, int first_row, int end_row) {
    double sum = 0.0;
    for (int row = first_row; row < end_row; ++row)
        for (int i = 0; i < image.width * 3; ++i) sum += image.pixels[row * image.width * 3 + i];
    return sum / ((end_row - first_row) * image.width * 3);
}

// Checks the analytic gradient against central differences at three points, with one and with four
// octaves.
TEST(GradientNoise, SlopeMatchesFiniteDifferences) {
    const float step = 1e-3f;
    for (const glm::vec2 p : {glm::vec2(0.3f, 0.7f), glm::vec2(-5.2f, 3.9f), glm::vec2(12.01f, -0.49f)}) {
        for (const int octaves : {1, 4}) {
            // A footprint of 0 resolves every octave, so nothing becomes slope variance.
            const NoiseSample n = fractal_noise(p, 11, octaves, 0.5f, 0.0f);
            const float dx = (fractal_noise(p + glm::vec2(step, 0), 11, octaves, 0.5f, 0.0f).value -
                              fractal_noise(p - glm::vec2(step, 0), 11, octaves, 0.5f, 0.0f).value) / (2 * step);
            const float dy = (fractal_noise(p + glm::vec2(0, step), 11, octaves, 0.5f, 0.0f).value -
                              fractal_noise(p - glm::vec2(0, step), 11, octaves, 0.5f, 0.0f).value) / (2 * step);
            EXPECT_NEAR(n.gradient.x, dx, 0.01f) << p.x << ", " << p.y << " with " << octaves << " octaves";
            EXPECT_NEAR(n.gradient.y, dy, 0.01f) << p.x << ", " << p.y << " with " << octaves << " octaves";
        }
    }
}

TEST(GradientNoise, OctavesFinerThanTheFootprintBecomeSlopeVariance) {
    const glm::vec2 p(2.7f, -1.3f);
    const NoiseSample sharp = fractal_noise(p, 5, 6, 0.5f, 0.0f);
    // A footprint of 100 is coarser than every octave, so value and gradient vanish and everything
    // goes into variance.
    const NoiseSample blurred = fractal_noise(p, 5, 6, 0.5f, 100.0f);
    EXPECT_EQ(sharp.unresolved_slope_variance, 0.0f);
    EXPECT_EQ(blurred.value, 0.0f);
    EXPECT_EQ(blurred.gradient, glm::vec2(0.0f));
    EXPECT_GT(blurred.unresolved_slope_variance, 0.0f);
    // A footprint that resolves only the first octaves leaves some of the variance.
    const NoiseSample partial = fractal_noise(p, 5, 6, 0.5f, 0.1f);
    EXPECT_GT(partial.unresolved_slope_variance, 0.0f);
    EXPECT_LT(partial.unresolved_slope_variance, blurred.unresolved_slope_variance);
}

TEST(Panorama, RenderingIsDeterministic) {
    const RgbImage again = render_panorama(open_ocean_scene(), 512, 256, 1);
    // Threads claim rows in varying order, so equal pixels show that the result does not depend on
    // scheduling.
    EXPECT_TRUE(again.pixels == preview().pixels);
}

// The shader repeats the picture across u: its right edge must run on into its left edge.
TEST(Panorama, WrapsWithoutASeam) {
    const RgbImage& image = preview();
    double neighbours = 0.0;
    for (int column = 0; column + 1 < image.width; ++column) neighbours += mean_abs_difference(image, column, column + 1);
    neighbours /= image.width - 1;
    // The seam across the wrap must differ by less than twice the average difference between
    // neighbouring columns.
    EXPECT_LT(mean_abs_difference(image, image.width - 1, 0), 2.0 * neighbours);
}

TEST(Panorama, SkyAboveTheMiddleRowIsBrighterThanTheSeaBelowIt) {
    const RgbImage& image = preview();
    const int middle = image.height / 2;
    // This compares the last sky row with the first sea row.
    EXPECT_GT(mean_brightness(image, middle - 1, middle), mean_brightness(image, middle, middle + 1) + 20.0);
    // The band the ocean scene looks into, about a fifth of the height on each side.
    EXPECT_GT(mean_brightness(image, middle - middle / 3, middle), mean_brightness(image, middle, middle + middle / 3) + 20.0);
}

struct PixelPosition {
    int column;
    int row;
};

PixelPosition brightest_pixel(const RgbImage& image, int first_row, int end_row) {
    PixelPosition best{0, first_row};
    // Starting at -1 ensures the first pixel is taken; the strict > keeps the first of equal
    // maxima.
    int best_sum = -1;
    for (int row = first_row; row < end_row; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const std::uint8_t* pixel = &image.pixels[(row * image.width + column) * 3];
            const int sum = pixel[0] + pixel[1] + pixel[2];
            if (sum > best_sum) {
                best_sum = sum;
                best = {column, row};
            }
        }
    }
    return best;
}

// Longitude runs with u from +z towards +x; latitude from the zenith at the top.
PixelPosition sun_pixel(const RgbImage& image) {
    const glm::vec3 sun = open_ocean_scene().sun_direction;
    // atan2(x, z) measures from +z towards +x, as longitude does. It can be negative, which the
    // floor below wraps into [0, 1).
    const double u = std::atan2(sun.x, sun.z) / (2.0 * std::numbers::pi);
    const double v = 0.5 - std::asin(sun.y) / std::numbers::pi;
    return {static_cast<int>((u - std::floor(u)) * image.width), static_cast<int>(v * image.height)};
}

int wrapped_distance(int a, int b, int period) {
    // Distance around a circle of columns: for period 512, columns 510 and 1 give d = 509 and a
    // result of 3.
    const int d = std::abs(a - b) % period;
    return std::min(d, period - d);
}

TEST(Panorama, SunShinesWhereItsDirectionPointsAndGlintsOnTheSeaBelowIt) {
    const RgbImage& image = preview();
    const PixelPosition sun = sun_pixel(image);
    const PixelPosition disc = brightest_pixel(image, 0, image.height / 2);
    // The disc may sit within 2 pixels of the computed sun position.
    EXPECT_LE(wrapped_distance(disc.column, sun.column, image.width), 2);
    EXPECT_LE(std::abs(disc.row - sun.row), 2);
    // The glitter path runs from the horizon towards the eye under the sun.
    const PixelPosition glint = brightest_pixel(image, image.height / 2, image.height / 2 + image.height / 8);
    EXPECT_LE(wrapped_distance(glint.column, sun.column, image.width), image.width / 40);
}

// Walks the JPEG segments to the frame header.
struct FrameHeader {
    std::uint8_t marker = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    std::vector<std::uint8_t> sampling;  // per component, horizontal << 4 | vertical
};

FrameHeader read_frame_header(const std::vector<std::uint8_t>& jpeg) {
    FrameHeader frame;
    // SOI is 2 bytes, so the first segment marker starts at byte 2.
    std::size_t at = 2;  // after SOI
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const std::uint8_t marker = jpeg[at + 1];
        // The big-endian length counts its own 2 bytes but not the marker's, hence the step of 2 +
        // length below.
        const std::size_t length = jpeg[at + 2] << 8 | jpeg[at + 3];
        // Frame headers are C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // conditioning).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frame.marker = marker;
            frame.precision = jpeg[at + 4];
            frame.height = jpeg[at + 5] << 8 | jpeg[at + 6];
            frame.width = jpeg[at + 7] << 8 | jpeg[at + 8];
            // Byte at + 9 is the component count. Each component takes 3 bytes (id, sampling,
            // table), with sampling at offset 11 + 3c.
            for (int c = 0; c < jpeg[at + 9]; ++c) frame.sampling.push_back(jpeg[at + 11 + 3 * c]);
            return frame;
        }
        at += 2 + length;
    }
    return frame;
}

TEST(Panorama, CommittedAssetIsABaseline420JpegOfTheRightSize) {
    std::ifstream file(ZELTRA_SOURCE_DIR "/assets/environment.jpg", std::ios::binary);
    ASSERT_TRUE(file) << "assets/environment.jpg is missing";
    const std::vector<std::uint8_t> jpeg{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const FrameHeader frame = read_frame_header(jpeg);
    EXPECT_EQ(frame.marker, 0xC0) << "not a baseline frame";
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.width, panorama_width);
    EXPECT_EQ(frame.height, panorama_height);
    // 0x22 gives luma two samples each way against one for each chroma component, which is 4:2:0.
    EXPECT_EQ(frame.sampling, (std::vector<std::uint8_t>{0x22, 0x11, 0x11}));
}

TEST(Panorama, PreviewEncodesLikeTheAsset) {
    // A 64 x 32 render is quick but should use the asset's encoding settings.
    const std::vector<std::uint8_t> jpeg = panorama_jpeg(64, 32, 1);
    const FrameHeader frame = read_frame_header(jpeg);
    EXPECT_EQ(frame.marker, 0xC0);
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 32);
    EXPECT_EQ(frame.sampling, (std::vector<std::uint8_t>{0x22, 0x11, 0x11}));
}

}  // namespace
}  // namespace zeltra::scenery
