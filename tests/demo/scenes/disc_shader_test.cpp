// The disc shader drawn with the disc pipeline: each pixel of a one-row target is a disc
// instance of its own whose texture coordinates are the instance's offset alone, so every
// pixel shows the disc at a chosen point, compared with the disc's formulas on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "demo/geometry/fullscreen_quad.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat TARGET_FORMAT = WGPUTextureFormat_RGBA8Unorm;
constexpr int TOLERANCE = 2;  // 8-bit steps

struct DiscPoint {
    glm::vec2 uv;
    float dot;
};

float below(float value) { return std::nextafter(value, 0.0f); }

glm::vec2 at_angle(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

glm::vec3 rainbow(float h) {
    const glm::vec3 k{1.0f, 2.0f / 3.0f, 1.0f / 3.0f};
    glm::vec3 rgb;
    for (int i = 0; i < 3; ++i) {
        const float shifted = h + k[i];
        const float p = std::abs((shifted - std::floor(shifted)) * 6.0f - 3.0f);
        rgb[i] = 0.5f + 0.5f * std::clamp(p - 1.0f, 0.0f, 1.0f);
    }
    return rgb;
}

// The fragment's colour, or nothing where it is discarded; `clip_w` is the clip-space w.
std::optional<glm::vec3> disc_colour(const DiscPoint& point, float time, float clip_w) {
    const float r = std::sqrt(point.uv.x * point.uv.x + point.uv.y * point.uv.y);
    const float outer = r < 1.0f ? 1.0f : 0.0f;
    const float band = r >= 0.25f ? 1.0f : 0.0f;
    const float inner = r >= 0.1f ? 1.0f : 0.0f;
    if (inner * outer < 0.5f) return std::nullopt;
    const float d = point.dot;
    const float angle = std::atan2(point.uv.y, point.uv.x) + time;
    const float c = std::pow((std::sin(4 * angle) + 1) / 2, (std::sin(2 * d + 2 * angle) + 1) * 3);
    const glm::vec3 colour = rainbow((0.6f - c) + std::sin(angle) + 2 * d);
    const float fade = std::clamp(10.0f / clip_w, 0.0f, 1.0f);
    const glm::vec3 band_colour = c * colour + (1 - c) * glm::vec3(0.12f, 0.11f, 0.1f);
    return fade * outer * band * band_colour + (1 - band) * inner * glm::vec3(0.4f + 0.3f * c);
}

// The full-screen quad with every texture coordinate zero.
std::array<MeshVertex, 4> flat_quad() {
    std::array<MeshVertex, 4> vertices = FULLSCREEN_QUAD_VERTICES;
    for (auto& vertex : vertices) vertex.tex_coords = {0, 0};
    return vertices;
}

// An instance that covers pixel `column` of a one-row target `width` wide at depth z.
SceneInstanceRecord pixel_disc(std::uint32_t column, std::uint32_t width, float z, const DiscPoint& point) {
    const SceneInstance placement{quaternion_xyzw(0, 0, 0, 1), point.uv,
                                  glm::vec3(test::pixel_centre(column, 0, width, 1).x, 0, z),
                                  glm::vec3(1.0f / static_cast<float>(width), 1, 1)};
    SceneInstanceRecord record = to_instance_records(std::span(&placement, 1)).front();
    record.dot = point.dot;
    return record;
}

void expect_pixel(const test::Rgba& pixel, const std::optional<glm::vec3>& colour, const std::string& where) {
    const glm::vec3 expected = colour.value_or(glm::vec3(0.0f));  // discarded: the clear colour
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(pixel[channel], test::to_unorm8(expected[channel]), TOLERANCE) << where << ", channel " << channel;
    }
    EXPECT_EQ(pixel[3], 255) << where;
}

struct Frame {
    float time;
    float clip_w;
};

class DiscShader : public ::testing::Test {
protected:
    // The disc pass over a `width` x 1 target; the camera scales clip space by `clip_w`, which
    // leaves every pixel in place and sets w.
    std::vector<test::Rgba> draw(std::span<const SceneInstanceRecord> records, std::uint32_t width, Frame frame) {
        const TextureBundle target = test::make_target(width, 1, TARGET_FORMAT);
        const gpu::Buffer instances = test::make_instances(records);
        CameraUniform camera;
        camera.view_proj = glm::mat4(frame.clip_w);
        const gpu::BindGroup uniforms = test::make_uniform_group(layouts, camera, ShaderParams{.time = frame.time});
        const std::array groups{uniforms.get()};
        return test::draw_and_read(target, {pipeline.get(), quad, instances.get(), groups, 0,
                                            static_cast<std::uint32_t>(records.size())});
    }

    // Each point as a pixel of its own, compared with the formulas.
    void expect_points(std::span<const DiscPoint> points, Frame frame) {
        const auto width = static_cast<std::uint32_t>(points.size());
        std::vector<SceneInstanceRecord> records;
        for (std::uint32_t column = 0; column < width; ++column) {
            records.push_back(pixel_disc(column, width, 0, points[column]));
        }
        const std::vector<test::Rgba> pixels = draw(records, width, frame);
        for (std::uint32_t column = 0; column < width; ++column) {
            expect_pixel(pixels[column], disc_colour(points[column], frame.time, frame.clip_w),
                         "time " + std::to_string(frame.time) + ", w " + std::to_string(frame.clip_w) + ", point " +
                             std::to_string(column));
        }
    }

    const test::SceneLayouts layouts = test::make_scene_layouts();
    const gpu::RenderPipeline pipeline = test::make_scene_pipeline(layouts, ScenePipeline::CdRender, TARGET_FORMAT);
    const QuadBuffers quad = test::make_quad(flat_quad());
};

TEST_F(DiscShader, RadiiOnTheEdgesFallOnTheStepsSide) {
    // At w = 1 the texture coordinates arrive exactly as given. step(edge, r) is 1 from the
    // edge on, so a radius of exactly 0.1 or 0.25 starts the hub or the band, and 1.0 is cut.
    const std::array points{
        DiscPoint{{0.1f, 0.0f}, 0.0f},          DiscPoint{{below(0.1f), 0.0f}, 0.0f},
        DiscPoint{{0.0f, below(0.25f)}, 0.3f},  DiscPoint{{0.0f, 0.25f}, 0.3f},
        DiscPoint{{below(1.0f), 0.0f}, -0.4f},  DiscPoint{{1.0f, 0.0f}, 0.0f},
    };
    expect_points(points, {0.0f, 1.0f});
}

TEST_F(DiscShader, RainbowLobesAndDistanceFadeFollowTheFormulas) {
    const float pi = std::numbers::pi_v<float>;
    const std::array points{
        DiscPoint{{0.0f, 0.0f}, 0.5f},           // the hole
        DiscPoint{{0.0f, -1.5f}, 0.0f},          // beyond the rim
        DiscPoint{at_angle(0.17f, 2.0f), 0.8f},  // hub
        DiscPoint{at_angle(0.22f, -1.0f), 0.0f},
        DiscPoint{at_angle(0.5f, 0.3f), 0.0f},  // band: hues and lobes around the disc
        DiscPoint{at_angle(0.5f, 1.1f), 1.0f},
        DiscPoint{at_angle(0.7f, 2.5f), -1.0f},
        DiscPoint{at_angle(0.6f, -2.2f), 0.45f},
        DiscPoint{at_angle(0.9f, pi / 8), 0.2f},  // a lobe's peak at time 0
        DiscPoint{at_angle(0.4f, -0.9f), -0.6f},
    };
    // Near discs at full brightness, then farther ones: w = 10 still unfaded, 20 half, 40 a
    // quarter, the hub's grey never.
    for (const Frame frame : {Frame{0.0f, 1.0f}, Frame{1.3f, 1.0f}, Frame{0.0f, 10.0f}, Frame{0.0f, 20.0f},
                              Frame{2.0f, 40.0f}}) {
        expect_points(points, frame);
    }
}

TEST_F(DiscShader, DiscardedFragmentsLetTheDiscBehindShowThrough) {
    // Near discs drawn first, each with one far disc behind it: through the hole and beyond the
    // rim the far one shows, where the near one is drawn the depth test hides the far one.
    const std::array near{DiscPoint{{0.05f, 0.0f}, 0.0f}, DiscPoint{{0.5f, 0.2f}, 0.1f}, DiscPoint{{0.8f, 0.8f}, 0.0f}};
    const DiscPoint far{{0.6f, -0.3f}, 0.3f};
    const std::uint32_t width = near.size();
    std::vector<SceneInstanceRecord> records;
    for (std::uint32_t column = 0; column < width; ++column) records.push_back(pixel_disc(column, width, 0.25f, near[column]));
    for (std::uint32_t column = 0; column < width; ++column) records.push_back(pixel_disc(column, width, 0.75f, far));

    const std::vector<test::Rgba> pixels = draw(records, width, {0.0f, 1.0f});
    expect_pixel(pixels[0], disc_colour(far, 0.0f, 1.0f), "through the hole");
    expect_pixel(pixels[1], disc_colour(near[1], 0.0f, 1.0f), "the near band");
    expect_pixel(pixels[2], disc_colour(far, 0.0f, 1.0f), "beyond the rim");
}

}  // namespace
}  // namespace zeltra
