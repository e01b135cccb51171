// The ocean shader drawn with the ocean pipeline over a picture whose texels hold their own
// coordinates (red = column, green = row), sampled with the environment picture's Repeat and
// MirrorRepeat: each pixel then shows where its projected direction landed in the picture.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "demo/frame/scene_bindings.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "support/gpu_context.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

constexpr std::uint32_t PICTURE_SIZE = 256;  // one 8-bit level per texel
constexpr std::uint32_t WIDTH = 32;          // 16:9, and no pixel centre at the frame's centre
constexpr std::uint32_t HEIGHT = 18;
constexpr WGPUTextureFormat FORMAT = WGPUTextureFormat_RGBA8Unorm;
constexpr double PI = std::numbers::pi;
constexpr double TOLERANCE = 1.0;  // texels, that is 8-bit levels

glm::dvec2 rotate(glm::dvec2 v, double angle) {
    return {std::cos(angle) * v.x - std::sin(angle) * v.y, std::sin(angle) * v.x + std::cos(angle) * v.y};
}

glm::dvec2 project(glm::dvec2 coord, glm::dvec2 lookat) {
    const glm::dvec2 q = coord * glm::dvec2(0.002, 0.0075) * glm::dvec2(PI, PI / 2);
    const double rho = std::hypot(q.x, q.y);
    const double a = std::atan(rho);
    const double longitude =
        lookat.x +
        std::atan2(q.x * std::sin(a), rho * std::cos(lookat.y) * std::cos(a) - q.y * std::sin(lookat.y) * std::sin(a)) +
        PI;
    const double latitude =
        std::asin(std::cos(a) * std::sin(lookat.y) + q.y * std::sin(a) * std::cos(lookat.y) / rho) + PI / 2;
    return {longitude, latitude};
}

// The texture coordinate the shader samples for screen coordinate `q0` (-1 to 1, y up).
glm::dvec2 ocean_direction(glm::dvec2 q0, double time) {
    const double t = time * 0.3;
    const double roll = 0.2 * std::sin(6 * t);
    const glm::dvec2 lookat{0.33 * t + 0.1 * std::sin(7 * t + 1) - 0.2, 0.1 * std::cos(5 * t) - 0.1};
    return project(rotate(q0 * glm::dvec2(16, 9), roll), lookat);
}

double repeat(double coordinate) { return coordinate - std::floor(coordinate); }

double mirror_repeat(double coordinate) {
    const double whole = std::floor(coordinate);
    const double part = coordinate - whole;
    return static_cast<long>(whole) % 2 == 0 ? part : 1 - part;
}

// What the filtered coordinate picture gives at `uv`, in texels; nothing within a texel of a
// seam, where linear filtering blends the first and the last column or row.
std::optional<glm::dvec2> filtered_texel(glm::dvec2 uv) {
    const glm::dvec2 texel{repeat(uv.x) * PICTURE_SIZE - 0.5, mirror_repeat(uv.y) * PICTURE_SIZE - 0.5};
    const auto clear_of_seams = [](double position) { return position >= 0.5 && position <= PICTURE_SIZE - 1.5; };
    if (!clear_of_seams(texel.x) || !clear_of_seams(texel.y)) return std::nullopt;
    return texel;
}

class OceanShader : public ::testing::Test {
protected:
    std::vector<test::Rgba> draw(float time) const {
        const WGPUDevice device = test::gpu_context().device.get();
        const gpu::BindGroup ocean = create_texture_bind_group(device, layouts.texture.get(), picture);
        const gpu::BindGroup uniforms = test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{.time = time});
        const std::array groups{ocean.get(), uniforms.get(), ocean.get()};
        const TextureBundle target = test::make_target(WIDTH, HEIGHT, FORMAT);
        return test::draw_and_read(target, {pipeline.get(), quad, instances.get(), groups, 0, 1});
    }

    static TextureBundle coordinate_picture() {
        std::vector<test::Rgba> texels;
        for (std::uint32_t y = 0; y < PICTURE_SIZE; ++y) {
            for (std::uint32_t x = 0; x < PICTURE_SIZE; ++x) {
                texels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
            }
        }
        return test::make_picture(PICTURE_SIZE, PICTURE_SIZE, FORMAT, texels, WGPUAddressMode_Repeat,
                                  WGPUAddressMode_MirrorRepeat);
    }

    const test::SceneLayouts layouts = test::make_scene_layouts();
    const gpu::RenderPipeline pipeline = test::make_scene_pipeline(layouts, ScenePipeline::Ocean, FORMAT);
    const QuadBuffers quad = create_fullscreen_quad(test::gpu_context().device.get());
    const gpu::Buffer instances = test::make_instances(QUAD_INSTANCES);
    const TextureBundle picture = coordinate_picture();
};

TEST_F(OceanShader, AtTimeZeroTheViewIsCentredOnTheStartingLookat) {
    // lookat = (0.1 sin 1 - 0.2, 0) = (-0.1159, 0); the centre's direction is lookat + (pi, pi/2),
    // which Repeat and MirrorRepeat fold to (0.0257, 0.4292) of the picture. No roll: the four
    // pixels around the centre sit symmetrically about it.
    const auto pixels = draw(0.0f);
    const glm::dvec2 centre{repeat(0.1 * std::sin(1.0) - 0.2 + PI) * PICTURE_SIZE - 0.5,
                            (2 - PI / 2) * PICTURE_SIZE - 0.5};
    glm::dvec2 mean{0, 0};
    for (const std::uint32_t row : {HEIGHT / 2 - 1, HEIGHT / 2}) {
        for (const std::uint32_t column : {WIDTH / 2 - 1, WIDTH / 2}) {
            mean += glm::dvec2(pixels[row * WIDTH + column][0], pixels[row * WIDTH + column][1]) / 4.0;
        }
    }
    EXPECT_NEAR(mean.x, centre.x, TOLERANCE);
    EXPECT_NEAR(mean.y, centre.y, TOLERANCE);
}

TEST_F(OceanShader, EveryPixelSamplesWhereTheProjectionPointsAsTheViewDriftsAndRolls) {
    // Time 0: no roll. 0.8727 s: the roll at its largest, 0.2 radians. 30 s: a view far along.
    for (const float time : {0.0f, 0.8727f, 30.0f}) {
        const auto pixels = draw(time);
        int compared = 0;
        for (std::uint32_t row = 0; row < HEIGHT; ++row) {
            for (std::uint32_t column = 0; column < WIDTH; ++column) {
                const glm::dvec2 q0 = test::pixel_centre(column, row, WIDTH, HEIGHT);
                const auto texel = filtered_texel(ocean_direction(q0, time));
                if (!texel) continue;
                ++compared;
                const test::Rgba& pixel = pixels[row * WIDTH + column];
                const std::string where = "time " + std::to_string(time) + ", pixel (" + std::to_string(column) +
                                          ", " + std::to_string(row) + ")";
                EXPECT_NEAR(pixel[0], texel->x, TOLERANCE) << where;
                EXPECT_NEAR(pixel[1], texel->y, TOLERANCE) << where;
                EXPECT_EQ(pixel[2], 0) << where;
                EXPECT_EQ(pixel[3], 255) << where;
            }
        }
        EXPECT_GT(compared, static_cast<int>(WIDTH * HEIGHT * 3 / 4)) << "time " << time;
    }
}

}  // namespace
}  // namespace zeltra
