// The composite shader drawn with the simple pipeline: the mix of two slides by the
// transition, in the show's sRGB formats, and the placement of the whole picture by each of the
// three quad instances.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "demo/frame/scene_bindings.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "support/gpu_context.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

class CompositeShader : public ::testing::Test {
protected:
    // The composite pass drawing instance `instance` with `first` in group 0 and `second` in group 2.
    std::vector<test::Rgba> draw(const TextureBundle& first, const TextureBundle& second, float transition,
                                 std::uint32_t instance, const TextureBundle& target) const {
        const WGPUDevice device = test::gpu_context().device.get();
        const WGPUTextureFormat format = wgpuTextureGetFormat(target.texture.get());
        const gpu::RenderPipeline pipeline = test::make_scene_pipeline(layouts, ScenePipeline::Simple, format);
        const gpu::BindGroup first_group = create_texture_bind_group(device, layouts.texture.get(), first);
        const gpu::BindGroup second_group = create_texture_bind_group(device, layouts.texture.get(), second);
        const gpu::BindGroup uniforms =
            test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{.transition = transition});
        const std::array groups{first_group.get(), uniforms.get(), second_group.get()};
        return test::draw_and_read(target, {pipeline.get(), quad, instances.get(), groups, instance, instance + 1});
    }

    const test::SceneLayouts layouts = test::make_scene_layouts();
    const QuadBuffers quad = create_fullscreen_quad(test::gpu_context().device.get());
    const gpu::Buffer instances = test::make_instances(QUAD_INSTANCES);
};

// Slides are opaque in the show; the second one here is not, so that alpha's share of the mix
// shows in the blended colour.
constexpr WGPUTextureFormat SLIDE_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;
constexpr test::Rgba FIRST_SLIDE{200, 40, 90, 255};
constexpr test::Rgba SECOND_SLIDE{30, 160, 220, 153};

glm::dvec4 linear(const test::Rgba& texel) {
    return {test::srgb_decode(texel[0] / 255.0), test::srgb_decode(texel[1] / 255.0),
            test::srgb_decode(texel[2] / 255.0), texel[3] / 255.0};
}

TEST_F(CompositeShader, TransitionMixesTheSecondSlideIntoTheFirst) {
    const TextureBundle first = test::make_picture(2, 2, SLIDE_FORMAT, std::vector(4, FIRST_SLIDE));
    const TextureBundle second = test::make_picture(2, 2, SLIDE_FORMAT, std::vector(4, SECOND_SLIDE));
    // Below 0 the second slide alone, from 1 on the first alone, between them a mix in linear light.
    for (const float transition : {-0.5f, 0.0f, 0.25f, 0.5f, 1.0f, 1.5f}) {
        const TextureBundle target = test::make_target(4, 4, SLIDE_FORMAT);
        const auto pixels = draw(first, second, transition, 0, target);

        const double t = std::clamp(static_cast<double>(transition), 0.0, 1.0);
        const glm::dvec4 mix = t * linear(FIRST_SLIDE) + (1 - t) * linear(SECOND_SLIDE);
        // Blended over the cleared opaque black: colour times alpha, alpha back to 1.
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(pixels[i][channel], test::to_unorm8(test::srgb_encode(mix[channel] * mix.a)), 1)
                    << "transition " << transition << ", pixel " << i << ", channel " << channel;
            }
            EXPECT_EQ(pixels[i][3], 255) << "transition " << transition << ", pixel " << i;
        }
    }
}

TEST_F(CompositeShader, EachInstanceShowsTheWholePictureUprightInItsRectangle) {
    // A picture whose texels hold their coordinates (red = 8 x column, green = 8 x row) and a
    // blue mark, bound in both groups as the effect picture is: the transition changes nothing.
    constexpr std::uint32_t picture_size = 32;
    std::vector<test::Rgba> texels;
    for (std::uint32_t y = 0; y < picture_size; ++y) {
        for (std::uint32_t x = 0; x < picture_size; ++x) {
            texels.push_back({static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(8 * y), 255, 255});
        }
    }
    const TextureBundle picture = test::make_picture(picture_size, picture_size, WGPUTextureFormat_RGBA8Unorm, texels);
    // No pixel centre of this target lies on a rectangle's edge (x = +-0.92, +-0.18, y = +-0.55).
    constexpr std::uint32_t width = 64;
    constexpr std::uint32_t height = 32;
    const auto expected_level = [](double coordinate) {
        return 8 * std::clamp(coordinate * picture_size - 0.5, 0.0, picture_size - 1.0);
    };

    for (std::uint32_t instance = 0; instance < QUAD_INSTANCES.size(); ++instance) {
        const TextureBundle target = test::make_target(width, height, WGPUTextureFormat_RGBA8Unorm);
        const auto pixels = draw(picture, picture, 0.3f, instance, target);

        const glm::vec2 centre(QUAD_INSTANCES[instance].position);
        const glm::vec2 half_size(QUAD_INSTANCES[instance].scale);
        for (std::uint32_t row = 0; row < height; ++row) {
            for (std::uint32_t column = 0; column < width; ++column) {
                const glm::vec2 p = test::pixel_centre(column, row, width, height);
                // (0, 0) at the rectangle's top-left corner, (1, 1) at its bottom-right.
                const glm::dvec2 uv{(p.x - (centre.x - half_size.x)) / (2 * half_size.x),
                                    (centre.y + half_size.y - p.y) / (2 * half_size.y)};
                const bool inside = uv.x > 0 && uv.x < 1 && uv.y > 0 && uv.y < 1;
                const test::Rgba& pixel = pixels[row * width + column];
                const std::string where = "instance " + std::to_string(instance) + ", pixel (" +
                                          std::to_string(column) + ", " + std::to_string(row) + ")";
                if (inside) {
                    EXPECT_NEAR(pixel[0], expected_level(uv.x), 1.5) << where;
                    EXPECT_NEAR(pixel[1], expected_level(uv.y), 1.5) << where;
                    EXPECT_EQ(pixel[2], 255) << where;
                } else {
                    EXPECT_EQ(pixel, (test::Rgba{0, 0, 0, 255})) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zeltra
