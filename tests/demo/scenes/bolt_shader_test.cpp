// The two bolt passes drawn with their pipelines: the first colours each instance by its
// parity, the second blurs a picture with the unnormalised 17 x 17 table and adds it, amplified,
// to the sharp picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/geometry/fullscreen_quad.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "support/gpu_context.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat SHOW_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;  // model and effect targets
constexpr WGPUTextureFormat PLAIN_FORMAT = WGPUTextureFormat_RGBA8Unorm;
constexpr double TAP_SPACING = 2.2;  // texels of the render size
constexpr int K_SIZE = 8;

// Weight of the taps at offset `j`, from -8 to 8.
double tap_weight(int j) {
    const double sigma = 7.0;
    return std::abs(j) < K_SIZE ? 0.39894 * std::exp(-0.5 * j * j / (sigma * sigma)) / sigma : 0.0;
}

double weight_sum() {
    double sum = 0.0;
    for (int j = -K_SIZE; j <= K_SIZE; ++j) sum += tap_weight(j);
    return sum;
}

TEST(BoltWeights, TableHasTheGivenEntries) {
    EXPECT_NEAR(tap_weight(0), 0.056991428571428575, 1e-15);
    EXPECT_NEAR(tap_weight(7), 0.034567048769393996, 1e-15);
    EXPECT_NEAR(tap_weight(-7), 0.034567048769393996, 1e-15);
    EXPECT_EQ(tap_weight(8), 0.0);
    EXPECT_NEAR(weight_sum(), 0.7164, 1e-4);
}

class BoltShaders : public ::testing::Test {
protected:
    gpu::BindGroup picture_group(const TextureBundle& picture) const {
        return create_texture_bind_group(test::gpu_context().device.get(), layouts.texture.get(), picture);
    }

    // The bloom pass over `target`, reading `picture` through `quad`, as the show binds it: the
    // picture in groups 0 and 2, the identity camera and parameters in group 1.
    std::vector<test::Rgba> bloom(const TextureBundle& picture, const TextureBundle& target, const QuadBuffers& quad) {
        const WGPUTextureFormat format = wgpuTextureGetFormat(target.texture.get());
        const gpu::RenderPipeline pipeline = test::make_scene_pipeline(layouts, ScenePipeline::StarwarsPass2, format);
        const gpu::BindGroup pictures = picture_group(picture);
        const gpu::BindGroup uniforms = test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{});
        const std::array groups{pictures.get(), uniforms.get(), pictures.get()};
        return test::draw_and_read(target, {pipeline.get(), quad, quad_instances.get(), groups, 0, 1});
    }

    const test::SceneLayouts layouts = test::make_scene_layouts();
    const QuadBuffers fullscreen_quad = create_fullscreen_quad(test::gpu_context().device.get());
    const gpu::Buffer quad_instances = test::make_instances(QUAD_INSTANCES);
};

TEST_F(BoltShaders, FirstPassColoursEvenInstancesBlueAndOddOnesRed) {
    // One instance of the full-screen quad per pixel column: the colour must not follow the
    // vertex's own texture coordinates, which run from -1 to 1 across each instance.
    constexpr std::uint32_t width = 6;
    std::vector<SceneInstance> bolts;
    for (std::uint32_t column = 0; column < width; ++column) {
        bolts.push_back({quaternion_xyzw(0, 0, 0, 1), {0, 0}, {test::pixel_centre(column, 0, width, 1).x, 0, 0},
                         {1.0f / width, 1, 1}});
    }
    const gpu::Buffer instances = test::make_instances(bolts);
    const gpu::RenderPipeline pipeline = test::make_scene_pipeline(layouts, ScenePipeline::StarwarsPass1, SHOW_FORMAT);
    const gpu::BindGroup uniforms = test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{});
    const std::array groups{uniforms.get()};
    const TextureBundle target = test::make_target(width, 1, SHOW_FORMAT);

    const auto pixels = test::draw_and_read(target, {pipeline.get(), fullscreen_quad, instances.get(), groups, 0, width});

    const auto encoded = [](float r, float g, float b) {
        return test::Rgba{static_cast<std::uint8_t>(test::to_unorm8(test::srgb_encode(r))),
                          static_cast<std::uint8_t>(test::to_unorm8(test::srgb_encode(g))),
                          static_cast<std::uint8_t>(test::to_unorm8(test::srgb_encode(b))), 255};
    };
    const test::Rgba blue = encoded(0.1f, 0.2f, 1.0f);
    const test::Rgba red = encoded(1.0f, 0.1f, 0.1f);
    for (std::uint32_t column = 0; column < width; ++column) {
        EXPECT_EQ(pixels[column], column % 2 == 0 ? blue : red) << "instance " << column;
    }
}

// The bloom of a 1920 x 1080 picture that is black but for one bright texel, seen through a
// target that shows only the texels around it, one pixel per texel.
class BrightTexelBloom : public BoltShaders {
protected:
    static constexpr std::uint32_t BRIGHT_X = 960;
    static constexpr std::uint32_t BRIGHT_Y = 540;
    static constexpr std::uint32_t WINDOW = 40;  // wider than the 2 x 17.6 texels the taps reach
    static constexpr std::uint32_t WINDOW_X = BRIGHT_X - WINDOW / 2;
    static constexpr std::uint32_t WINDOW_Y = BRIGHT_Y - WINDOW / 2;
    // Bright enough that the middle tap alone gives 0.78, in a half-float picture.
    static constexpr float BRIGHTNESS = 48.0f;

    // The quad's corners chosen so that the bloom's texture coordinates cover the window: the
    // pass turns positions half a turn and maps (tc.x, tc.y) to ((1 - tc.x) / 2, (1 + tc.y) / 2).
    static std::array<MeshVertex, 4> window_quad() {
        std::array<MeshVertex, 4> vertices = FULLSCREEN_QUAD_VERTICES;
        for (auto& vertex : vertices) {
            const float x = vertex.position[0];
            const float y = vertex.position[1];
            const float u = (static_cast<float>(WINDOW_X) + (x + 1) / 2 * WINDOW) / static_cast<float>(RENDER_WIDTH);
            const float v = (static_cast<float>(WINDOW_Y) + (1 - y) / 2 * WINDOW) / static_cast<float>(RENDER_HEIGHT);
            vertex.position = {-x, -y, 0};
            vertex.tex_coords = {1 - 2 * u, 2 * v - 1};
        }
        return vertices;
    }

    static TextureBundle bright_texel_picture(std::array<float, 4> bright = {BRIGHTNESS, BRIGHTNESS / 2, 0, 0}) {
        std::vector<std::array<float, 4>> texels(std::size_t{RENDER_WIDTH} * RENDER_HEIGHT, {0, 0, 0, 0});
        texels[std::size_t{BRIGHT_Y} * RENDER_WIDTH + BRIGHT_X] = bright;
        return test::make_float_picture(RENDER_WIDTH, RENDER_HEIGHT, texels);
    }

    // A sampler places a sample only to within its sub-texel precision, which Vulkan lets be as
    // coarse as 4 bits: lavapipe's samples land up to 0.035 texel from where they were asked.
    static constexpr double SAMPLE_PLACEMENT = 1.0 / 16;

    // Linear filtering's share of the bright texel in a sample at `position` (texels, centres
    // at half-integers) along one axis, the sample moved `shift` texels further away.
    static double tent(double position, std::uint32_t texel, double shift) {
        return std::clamp(1.0 - std::abs(position - (texel + 0.5)) - shift, 0.0, 1.0);
    }

    // The red channel the pass writes at window pixel (column, row), 5 g + 10 s, with every
    // sample moved `shift` texels away from the bright texel (towards it where negative).
    static double expected_red(std::uint32_t column, std::uint32_t row, double shift = 0.0) {
        const double cx = WINDOW_X + column + 0.5;
        const double cy = WINDOW_Y + row + 0.5;
        double g = 0.0;
        for (int j = -K_SIZE; j <= K_SIZE; ++j) {
            for (int i = -K_SIZE; i <= K_SIZE; ++i) {
                g += tap_weight(j) * tap_weight(i) * BRIGHTNESS * tent(cx + TAP_SPACING * i, BRIGHT_X, shift) *
                     tent(cy + TAP_SPACING * j, BRIGHT_Y, shift);
            }
        }
        const double s = WINDOW_X + column == BRIGHT_X && WINDOW_Y + row == BRIGHT_Y ? BRIGHTNESS : 0.0;
        return 5 * g + 10 * s;
    }
};

TEST_F(BrightTexelBloom, SpreadsThroughTapsTwoPointTwoTexelsApartWithTheTablesWeights) {
    const TextureBundle picture = bright_texel_picture();
    const QuadBuffers quad = test::make_quad(window_quad());
    const TextureBundle target = test::make_target(WINDOW, WINDOW, PLAIN_FORMAT);

    const auto pixels = bloom(picture, target, quad);

    for (std::uint32_t row = 0; row < WINDOW; ++row) {
        for (std::uint32_t column = 0; column < WINDOW; ++column) {
            const test::Rgba& pixel = pixels[row * WINDOW + column];
            const std::string where = "pixel (" + std::to_string(column) + ", " + std::to_string(row) + ")";
            const double least = expected_red(column, row, SAMPLE_PLACEMENT);
            const double most = expected_red(column, row, -SAMPLE_PLACEMENT);
            EXPECT_GE(pixel[0], test::to_unorm8(least) - 2) << where;
            EXPECT_LE(pixel[0], test::to_unorm8(most) + 2) << where;
            // Green is half as bright: the blur is linear in the picture.
            EXPECT_GE(pixel[1], test::to_unorm8(least / 2) - 2) << where;
            EXPECT_LE(pixel[1], test::to_unorm8(most / 2) + 2) << where;
            EXPECT_EQ(pixel[2], 0) << where;
            EXPECT_EQ(pixel[3], 255) << where;
        }
    }

    // 18 texels to the left of the bright one only the taps at offset +8 reach it (at 17.6
    // texels, 0.4 from its centre), and they weigh 0; 15 texels away the taps at +7 do.
    const std::uint32_t row = BRIGHT_Y - WINDOW_Y;
    const auto red_at_distance = [&](std::uint32_t distance) {
        return pixels[row * WINDOW + BRIGHT_X - WINDOW_X - distance][0];
    };
    EXPECT_EQ(red_at_distance(18), 0);
    EXPECT_EQ(red_at_distance(17), 0);
    EXPECT_GT(red_at_distance(15), 40);
}

TEST_F(BrightTexelBloom, ALoneTexelGetsTheSharpTermAndItsOwnTapOnly) {
    // Every other tap of its pixel reads black, so the pixel gets (10 + 5 x 0.05699^2) = 10.016
    // times the texel: 0.982 at 0.098, short of 1, and 1.022 at 0.102. Inside a bolt the pass
    // may leave out the rest of the blur only beyond that bound.
    const QuadBuffers quad = test::make_quad(window_quad());
    const TextureBundle target = test::make_target(WINDOW, WINDOW, PLAIN_FORMAT);
    for (const float brightness : {0.098f, 0.102f}) {
        const auto pixels = bloom(bright_texel_picture({brightness, brightness, brightness, 1}), target, quad);

        const double middle_weight = tap_weight(0) * tap_weight(0);
        const int expected = test::to_unorm8((10 + 5 * middle_weight) * brightness);
        const test::Rgba& pixel = pixels[(BRIGHT_Y - WINDOW_Y) * WINDOW + BRIGHT_X - WINDOW_X];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixel[channel], expected, 1) << "brightness " << brightness << ", channel " << channel;
        }
    }
}

TEST_F(BoltShaders, AnEvenPictureGivesTheTablesWholeWeightToTheEdges) {
    // Taps beyond the edges read the edge texels, so every pixel, corners included, gets
    // (5 x 0.7164^2 + 10) times the picture on each channel, up to 1. At 23 the sharp term and
    // the middle tap alone give 0.90 and the whole blur 1.13, so a pass that stopped at the middle
    // tap short of 1 writes 230, not 255; in (255, 15, 0) red alone saturates while green still
    // needs the whole blur.
    const std::array<test::Rgba, 3> levels{{{15, 15, 15, 255}, {23, 23, 23, 255}, {255, 15, 0, 255}}};
    for (const test::Rgba& level : levels) {
        const std::vector<test::Rgba> texels(16, level);
        const TextureBundle picture = test::make_picture(4, 4, PLAIN_FORMAT, texels);
        const TextureBundle target = test::make_target(6, 4, PLAIN_FORMAT);

        const auto pixels = bloom(picture, target, fullscreen_quad);

        for (std::size_t channel = 0; channel < 3; ++channel) {
            const double value = level[channel] / 255.0;
            const int expected = test::to_unorm8((5 * weight_sum() * weight_sum() + 10) * value);
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                EXPECT_NEAR(pixels[i][channel], expected, 2)
                    << "level " << int{level[channel]} << ", channel " << channel << ", pixel " << i;
            }
        }
        for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(pixels[i][3], 255) << "pixel " << i;
    }
}

TEST_F(BoltShaders, BothPassesSaturateWhereABoltLies) {
    // A blue bolt over the left half of the model picture, blurred into the effect picture in
    // the show's sRGB format. Where the bolt lies, 10 times the sharp picture alone passes 1 on
    // every channel; alpha, 1 + 10 x 1, is stored as 1. Away from it the picture stays black.
    constexpr std::uint32_t width = 16;
    constexpr std::uint32_t height = 4;
    const SceneInstance bolt{quaternion_xyzw(0, 0, 0, 1), {0, 0}, {-0.5f, 0, 0}, {0.5f, 1, 1}};
    const gpu::Buffer bolt_instance = test::make_instances(std::span(&bolt, 1));
    const gpu::RenderPipeline first_pass = test::make_scene_pipeline(layouts, ScenePipeline::StarwarsPass1, SHOW_FORMAT);
    const gpu::BindGroup uniforms = test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{});
    const std::array first_groups{uniforms.get()};
    const TextureBundle model_target = test::make_target(width, height, SHOW_FORMAT);
    test::draw_and_read(model_target, {first_pass.get(), fullscreen_quad, bolt_instance.get(), first_groups, 0, 1});
    const TextureBundle effect_target = test::make_target(width, height, SHOW_FORMAT);

    const auto pixels = bloom(model_target, effect_target, fullscreen_quad);

    for (std::uint32_t row = 0; row < height; ++row) {
        for (std::uint32_t column = 0; column < width; ++column) {
            const test::Rgba& pixel = pixels[row * width + column];
            const std::string where = "pixel (" + std::to_string(column) + ", " + std::to_string(row) + ")";
            if (column < width / 2 - 1) {
                EXPECT_EQ(pixel, (test::Rgba{255, 255, 255, 255})) << where;
            } else if (column > width / 2) {
                EXPECT_EQ(pixel, (test::Rgba{0, 0, 0, 255})) << where;
            }
        }
    }
}

}  // namespace
}  // namespace zeltra
