// The smoke ray march drawn as the show draws it (scene pipeline, groups 0-2, the quad's first
// instance, an sRGB target and depth cleared as the show clears them) into a small target, against the same march
// computed on the CPU from a packed volume the test builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/packing.hpp>
#include <glm/packing.hpp>

#include "demo/frame/scene_pipelines.hpp"
#include "demo/frame/shader_params.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/geometry/camera.hpp"
#include "demo/geometry/fullscreen_quad.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "demo/smoke/smoke_reference.hpp"
#include "demo/smoke/smoke_render.hpp"
#include "support/gpu_context.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

constexpr std::uint32_t WIDTH = 32;
constexpr std::uint32_t HEIGHT = 18;
constexpr WGPUTextureFormat TARGET_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;
constexpr test::VolumeSize GRID{100, 100, 100};

// A packed volume in which every corner of every cell has the density `density` gives it.
test::PackedVolume pack(const std::function<float(glm::ivec3)>& density) {
    test::PackedVolume volume{GRID, std::vector<glm::uvec4>(GRID.count())};
    for (std::size_t i = 0; i < GRID.count(); ++i) {
        const glm::ivec3 c = GRID.voxel(i);
        const auto pair = [&](glm::ivec3 low, glm::ivec3 high) {
            return glm::packHalf2x16({density(c + low), density(c + high)});
        };
        volume.texels[i] = {pair({0, 0, 0}, {1, 0, 0}), pair({0, 0, 1}, {1, 0, 1}), pair({0, 1, 0}, {1, 1, 0}),
                            pair({0, 1, 1}, {1, 1, 1})};
    }
    return volume;
}

struct Picture {
    std::vector<test::Rgba> pixels;
    std::vector<test::SmokePixel> expected;
};

// Draws the smoke pass over `volume` with the beams as update_beams leaves them for
// `scene_param` (none placed when 0) at demo time `time`.
Picture draw_smoke(const test::PackedVolume& volume, std::uint32_t scene_param, float time) {
    const auto& gpu = test::gpu_context();
    const WGPUDevice device = gpu.device.get();
    const TextureBundle packed = test::make_volume({100, 100, 100}, WGPUTextureFormat_RGBA32Uint);
    test::fill_texture(packed.texture.get(), std::as_bytes(std::span(volume.texels)));

    const SmokeRenderObjects objects = create_smoke_render_objects(device, packed.view.get());
    SmokeBeams beams = create_smoke_beams(device, objects.zeltras_bind_group_layout.get());
    if (scene_param > 0) update_beams(beams, scene_param, gpu.queue.get(), time);

    const test::SceneLayouts layouts = test::make_scene_layouts();
    const gpu::PipelineLayout layout =
        create_smoke_render_pipeline_layout(device, objects.smoke_render_bind_group_layout.get(), layouts.uniform.get(),
                                            objects.zeltras_bind_group_layout.get());
    const ScenePipelineSettings& settings = settings_of(ScenePipeline::SmokeRender);
    const gpu::ShaderModule module = create_shader_module(device, settings.module_file);
    const gpu::RenderPipeline pipeline = create_scene_pipeline(device, settings, layout.get(), module.get(), TARGET_FORMAT);
    // As "No Camera Buffer" and "Background params buffer" hold them: the identity, the demo time.
    const gpu::BindGroup background = test::make_uniform_group(layouts, CameraUniform{}, ShaderParams{.time = time});
    const QuadBuffers quad = create_fullscreen_quad(device);
    const gpu::Buffer instances = test::make_instances(QUAD_INSTANCES);
    const TextureBundle target = test::make_target(WIDTH, HEIGHT, TARGET_FORMAT);

    const std::array groups{objects.smoke_render_bind_group.get(), background.get(), beams.zeltras_bind_group.get()};
    Picture picture{test::draw_and_read(target, {pipeline.get(), quad, instances.get(), groups, 0, 1}), {}};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const glm::vec2 tex_coords = test::pixel_centre(static_cast<std::uint32_t>(i % WIDTH),
                                                        static_cast<std::uint32_t>(i / WIDTH), WIDTH, HEIGHT);
        picture.expected.push_back(test::reference_smoke_pixel(volume, beams.zeltras_uniform, time, tex_coords));
    }
    return picture;
}

int srgb_byte(float linear) { return test::to_unorm8(test::srgb_encode(linear)); }

// Each channel within two steps of the CPU's colour, or within `linear_tolerance` of it before
// encoding; alpha opaque. Rounding may put a sample on the other side of a step in the density,
// which a smooth volume does not have.
void expect_picture_matches(const Picture& picture, float linear_tolerance = 0.0f) {
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const test::Rgba& actual = picture.pixels[i];
        const glm::vec3 expected = picture.expected[i].color;
        for (int channel = 0; channel < 3; ++channel) {
            const int wanted = srgb_byte(expected[channel]);
            const bool near_encoded = std::abs(actual[channel] - wanted) <= 2;
            const double stored = test::srgb_decode(actual[channel] / 255.0);
            const bool near_linear = std::abs(stored - std::clamp(expected[channel], 0.0f, 1.0f)) <= linear_tolerance;
            if (!near_encoded && !near_linear && mismatches++ < 5) {
                ADD_FAILURE() << "pixel (" << i % WIDTH << ", " << i / WIDTH << ") channel " << channel << ": "
                              << int{actual[channel]} << " instead of " << wanted;
            }
        }
        EXPECT_EQ(actual[3], 255);
    }
    EXPECT_EQ(mismatches, 0u);
}

// Densest at (50, 50, 40), fading smoothly to nothing 40 voxels away.
float smooth_ball(glm::ivec3 c) {
    const float r = glm::distance(glm::vec3(c), glm::vec3(50, 50, 40)) / 40.0f;
    return 2.0f * std::max(0.0f, 1.0f - r * r);
}

TEST(SmokeRender, ARayThatMeetsNoSmokeIsOpaqueBlack) {
    const Picture picture = draw_smoke(pack([](glm::ivec3) { return 0.0f; }), 4, 0.8f);
    for (const test::Rgba& pixel : picture.pixels) EXPECT_EQ(pixel, (test::Rgba{0, 0, 0, 255}));
}

TEST(SmokeRender, SmokeWithoutBeamsShowsTheGreyTermAndNothingBeyondTheGrid) {
    // Density in every cell up to the grid's faces: a ray that left the grid and still saw
    // smoke would read an edge cell again, for many samples. One sample of this smoke adds 0.002.
    const Picture picture = draw_smoke(pack([](glm::ivec3) { return 1.0f; }), 0, 1.3f);
    expect_picture_matches(picture, 0.0045f);
    std::size_t grey = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const test::Rgba& pixel = picture.pixels[i];
        EXPECT_EQ(pixel[0], pixel[1]);
        EXPECT_EQ(pixel[1], pixel[2]);
        grey += picture.expected[i].ambient > 0.05f;
    }
    EXPECT_GT(grey, picture.pixels.size() / 4) << "the volume fills much of the picture";
}

TEST(SmokeRender, ABeamsColourChannelShowsOnlyWhereItsLightPassesOneLessThatChannel) {
    // Beam 1, red (1.0, 0.3, 0.3), rises from its corner through the ball.
    const Picture picture = draw_smoke(pack(smooth_ball), 1, 0.0f);
    expect_picture_matches(picture);

    std::size_t red_only = 0;
    std::size_t red_and_more = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const float light = picture.expected[i].beam_light[0];
        const test::Rgba& pixel = picture.pixels[i];
        const int grey = srgb_byte(picture.expected[i].ambient);
        if (light > 0.1f && light < 0.65f) {
            ++red_only;
            EXPECT_GT(pixel[0], pixel[1] + 2) << "pixel " << i;
            EXPECT_NEAR(pixel[1], grey, 1) << "pixel " << i << ": the grey term alone in green";
            EXPECT_NEAR(pixel[2], grey, 1) << "pixel " << i << ": the grey term alone in blue";
        } else if (light > 0.75f) {
            ++red_and_more;
            EXPECT_GT(pixel[1], grey + 2) << "pixel " << i;
        }
    }
    EXPECT_GT(red_only, 0u);
    EXPECT_GT(red_and_more, 0u);
}

struct VolumeCase {
    const char* name;
    std::function<float(glm::ivec3)> density;
    float time;
};

TEST(SmokeRender, EverySampleInTheGridAddsItsSmokeAndItsBeamLight) {
    // Dense smoke in the grid's outermost cells only: a sample more or less on a ray's way in
    // or out shows. Under the camera at two angles, the rays cross the faces at slants.
    const auto shell = [](glm::ivec3 c) {
        const bool outermost = glm::any(glm::equal(c, glm::ivec3(0))) || glm::any(glm::greaterThan(c, glm::ivec3(98)));
        return outermost ? 8.0f : 0.0f;
    };
    // Thin smoke: a sample's light is a few steps of the picture next to a beam's axis, far less
    // elsewhere, so leaving out thin samples shows only in their sum.
    const auto haze = [](glm::ivec3) { return 0.005f; };
    const VolumeCase cases[] = {{"smoke on the faces", shell, 0.6f},
                                {"smoke on the faces, another angle", shell, 2.5f},
                                {"a thin haze", haze, 1.3f}};
    for (const VolumeCase& volume : cases) {
        SCOPED_TRACE(volume.name);
        const Picture picture = draw_smoke(pack(volume.density), 4, volume.time);
        expect_picture_matches(picture);
        std::size_t lit = 0;
        for (const test::SmokePixel& expected : picture.expected) lit += expected.color.r > 0.003f;
        EXPECT_GT(lit, picture.pixels.size() / 4) << "the rays that meet the grid";
    }
}

TEST(SmokeRender, FourBeamsAddTheirLightsToTheGreyTerm) {
    expect_picture_matches(draw_smoke(pack(smooth_ball), 4, 2.1f));
}

}  // namespace
}  // namespace zeltra
