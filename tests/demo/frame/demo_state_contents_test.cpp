// What construction puts into the uniform buffers, read through the bind groups that carry
// them (the buffers themselves cannot be copied from), and what each scene kind's passes draw
// where, on the show's own render targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/final_pipeline.hpp"
#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_passes.hpp"
#include "demo/geometry/camera.hpp"
#include "demo/scenes/scene_pass.hpp"
#include "demo/timeline/scene_switch.hpp"
#include "gpu/copy_descriptors.hpp"
#include "gpu/object_creation.hpp"
#include "gpu/pass_descriptors.hpp"
#include "gpu/pipeline_descriptors.hpp"
#include "gpu/string_view.hpp"
#include "resources/mesh_vertex.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"
#include "support/silent_music.hpp"

namespace zeltra {
namespace {

// Each value comes back as one texel of the probe target, so this count is both the target's width
// and the number of texels read.
constexpr std::uint32_t PROBE_VALUES = 21;  // view_proj's 16 floats, then ShaderParams' five fields

// Builds a full DemoState on the shared test device, with music that never plays; the unique_ptr
// lets the suite keep one demo for all its tests.
std::unique_ptr<DemoState> build(WGPUTextureFormat surface_format) {
    const auto& gpu = test::gpu_context();
    return std::make_unique<DemoState>(
        build_demo_state(gpu.device.get(), gpu.queue.get(), surface_format, test::silent_music()));
}

std::string probe_source() {
    std::ifstream file(ZELTRA_SOURCE_DIR "/tests/demo/frame/uniform_probe.wgsl");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The 21 values a uniform bind group of the demo holds, as the shaders see them.
std::array<float, PROBE_VALUES> probe(const DemoState& demo, WGPUBindGroup uniforms) {
    // The pipeline is made only for the probe. Its one bind group layout is the demo's uniform
    // layout, so any of the demo's uniform bind groups fits group 0. One indexed draw of the
    // demo's quad fills a 21 by 1 float target, whose texels are read back in order.
    const auto& gpu = test::gpu_context();
    const WGPUDevice device = gpu.device.get();
    const gpu::ShaderModule module = gpu::create_wgsl_module(device, "uniform probe", probe_source());
    const WGPUBindGroupLayout groups[] = {demo.uniform_bind_group_layout.get()};
    const gpu::PipelineLayout layout = gpu::create_pipeline_layout(device, "uniform probe", groups);

    // A 32-bit float target carries the values without rounding, which the exact comparisons in
    // expect_probe need.
    WGPUColorTargetState target_state = gpu::default_color_target_state();
    target_state.format = WGPUTextureFormat_RGBA32Float;
    WGPUFragmentState fragment = gpu::default_fragment_state();
    fragment.module = module.get();
    fragment.entryPoint = gpu::label("fs_main");
    fragment.targetCount = 1;
    fragment.targets = &target_state;
    WGPURenderPipelineDescriptor descriptor = gpu::default_render_pipeline_descriptor();
    descriptor.layout = layout.get();
    descriptor.vertex.module = module.get();
    descriptor.vertex.entryPoint = gpu::label("vs_main");
    descriptor.vertex.bufferCount = 1;
    descriptor.vertex.buffers = &MESH_VERTEX_LAYOUT;
    descriptor.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    descriptor.primitive.frontFace = WGPUFrontFace_CCW;
    descriptor.primitive.cullMode = WGPUCullMode_None;
    descriptor.fragment = &fragment;
    const gpu::RenderPipeline pipeline(wgpuDeviceCreateRenderPipeline(device, &descriptor));

    const TextureBundle target = test::make_target(PROBE_VALUES, 1, WGPUTextureFormat_RGBA32Float);
    gpu::CommandEncoder encoder = test::make_encoder();
    // The target is cleared to zero, so a texel the shader leaves unwritten reads back as 0.
    const std::array colors{gpu::clear_color_attachment(target.view.get(), {0, 0, 0, 0})};
    const auto pass_descriptor = gpu::render_pass_descriptor("uniform probe", colors);
    gpu::RenderPassEncoder pass(wgpuCommandEncoderBeginRenderPass(encoder.get(), &pass_descriptor));
    wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline.get());
    set_quad(pass.get(), demo.quad);
    set_group(pass.get(), 0, uniforms);
    wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
    end_pass(pass);
    test::submit_and_wait(gpu, std::move(encoder));

    const auto bytes = test::read_texture(gpu, target.texture.get());
    std::array<float, PROBE_VALUES> values{};
    // Each RGBA32Float texel is 16 bytes, and the value is taken from its first four, the red
    // channel: value 17, the time, sits at byte 272.
    for (std::uint32_t i = 0; i < PROBE_VALUES; ++i) std::memcpy(&values[i], bytes.data() + 16 * i, 4);
    return values;
}

void expect_probe(const std::array<float, PROBE_VALUES>& values, const glm::mat4& view_proj, const ShaderParams& params,
                  const std::string& what) {
    // glm stores matrices by column, so value i is column i / 4, row i % 4: value 6 is column 1,
    // row 2.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(values[i], view_proj[i / 4][i % 4]) << what << ", view_proj " << i;
    // Every value comes back as a float, so the integer shader_function is compared after the same
    // conversion.
    EXPECT_EQ(values[16], static_cast<float>(params.shader_function)) << what;
    EXPECT_EQ(values[17], params.time) << what;
    EXPECT_EQ(values[18], params.x) << what;
    EXPECT_EQ(values[19], params.transition) << what;
    EXPECT_EQ(values[20], params.x2) << what;
}

// One demo and one final pipeline serve the whole suite, so each test starts from the state the
// one before left.
class DemoStateContentsTest : public testing::Test {
protected:
    // The final pipeline is made for the same sRGB surface format the demo was built for.
    static void SetUpTestSuite() {
        demo_ = build(WGPUTextureFormat_BGRA8UnormSrgb).release();
        const WGPUDevice device = test::gpu_context().device.get();
        final_pipeline_ =
            new gpu::RenderPipeline(create_final_pipeline_for(device, *demo_, WGPUTextureFormat_BGRA8UnormSrgb));
    }
    static void TearDownTestSuite() {
        delete final_pipeline_;
        delete demo_;
    }
    static DemoState& demo() { return *demo_; }

    // One frame of `kind` with the final pass's transition done, into a small surface stand-in.
    static void draw_scene(SceneKind kind, std::uint32_t param) {
        const auto& gpu = test::gpu_context();
        demo().scene_kind = kind;
        demo().scene_param = param;
        // A transition of 1 is a finished transition. The buffer write is queued before the submit
        // below, so this frame's final pass already reads it.
        demo().final_pass_params.transition = 1.0f;
        wgpuQueueWriteBuffer(gpu.queue.get(), demo().final_pass_params_buffer.get(), 0, &demo().final_pass_params,
                             sizeof(ShaderParams));
        const TextureBundle depth = test::make_depth(RENDER_WIDTH, RENDER_HEIGHT);
        const TextureBundle surface = test::make_target(16, 9, WGPUTextureFormat_BGRA8UnormSrgb);
        gpu::CommandEncoder encoder = test::make_encoder();
        record_scene_passes(demo(), surface.view.get(), depth.view.get(), final_pipeline_->get(), encoder.get());
        test::submit_and_wait(gpu, std::move(encoder));
    }

private:
    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, the pipeline
    // before the demo.
    static DemoState* demo_;
    static gpu::RenderPipeline* final_pipeline_;
};

DemoState* DemoStateContentsTest::demo_ = nullptr;
gpu::RenderPipeline* DemoStateContentsTest::final_pipeline_ = nullptr;

// Bilinear sampling with clamp-to-edge of an sRGB picture, in linear light, re-encoded.
test::Rgba sample_srgb(const std::vector<test::Rgba>& texels, std::uint32_t width, std::uint32_t height, double u,
                       double v) {
    // Turns one coordinate into the two nearest texel indices and the weight of the second, with
    // texel centres at half-integers. For example, u 0.5 on a width of 1920 gives position 959.5,
    // texels 959 and 960, and weight 0.5. For u 0, the clamp makes both taps texel 0.
    const auto axis = [](double coordinate, std::uint32_t size) {
        const double position = coordinate * size - 0.5;
        const double first = std::floor(position);
        const auto clamp = [size](double i) { return static_cast<std::uint32_t>(std::clamp(i, 0.0, size - 1.0)); };
        return std::tuple{clamp(first), clamp(first + 1), position - first};
    };
    const auto [x0, x1, fx] = axis(u, width);
    const auto [y0, y1, fy] = axis(v, height);
    test::Rgba result{};
    for (std::size_t c = 0; c < 3; ++c) {
        const auto linear = [&](std::uint32_t x, std::uint32_t y) {
            // Each tap is decoded to linear light before mixing, as a GPU does when it filters an
            // sRGB texture, and the mix is encoded back to 8 bits.
            return test::srgb_decode(texels[std::size_t{y} * width + x][c] / 255.0);
        };
        const double top = linear(x0, y0) * (1 - fx) + linear(x1, y0) * fx;
        const double bottom = linear(x0, y1) * (1 - fx) + linear(x1, y1) * fx;
        result[c] = static_cast<std::uint8_t>(std::lround(test::srgb_encode(top * (1 - fy) + bottom * fy) * 255.0));
    }
    return result;
}

void expect_near(const test::Rgba& actual, const test::Rgba& expected, int tolerance, const std::string& what) {
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_NEAR(actual[c], expected[c], tolerance) << what << ", channel " << c;
    }
}

// A default ShaderParams is all zeros, so the camera and background groups hold zero params, and
// the final group differs from them only by x2.
TEST_F(DemoStateContentsTest, UniformsStartWithTheCameraTheIdentityAndTheFinalPassesFaintBlur) {
    CameraUniform camera;
    update_view_proj(camera, INITIAL_CAMERA_SETUP);
    expect_probe(probe(demo(), demo().camera_bind_group.get()), camera.view_proj, {}, "camera_bind_group");
    expect_probe(probe(demo(), demo().background_bind_group.get()), glm::mat4(1.0f), {}, "background_bind_group");
    expect_probe(probe(demo(), demo().final_params_bind_group.get()), glm::mat4(1.0f), {.x2 = 0.005f},
                 "final_params_bind_group");
}

// param is the slide index the scene draws over; copy_centre_x places the effect's copy, negative
// on the left.
struct RegionCase {
    SceneKind kind;
    std::uint32_t param;
    float copy_centre_x;  // in clip space
};

// Outside the effect's copy the composite shows the first slide (the transition is done);
// inside, the effect picture shrunk to 0.55 of the target around the copy's centre.
TEST_F(DemoStateContentsTest, EachEffectSceneCompositesItsSlideAndItsCopyWhereItBelongs) {
    const RegionCase cases[] = {{SceneKind::Cd, 8, -0.37f}, {SceneKind::Starwars, 11, 0.37f}, {SceneKind::Ocean, 14, -0.37f}};
    for (const auto& c : cases) {
        const std::string what = "kind " + std::to_string(static_cast<int>(c.kind));
        draw_scene(c.kind, c.param);
        const auto composite = test::read_rgba(demo().composite_target.texture.get());
        const auto effect = test::read_rgba(demo().effect_target.texture.get());
        const auto slide = test::read_rgba(demo().slide_textures[c.param].texture.get());
        const auto at = [](const std::vector<test::Rgba>& texels, std::uint32_t x, std::uint32_t y) {
            return texels[std::size_t{y} * RENDER_WIDTH + x];
        };

        // These are four pixels near the frame's corners and edges. The copy is a square box of
        // half-width 0.55 in clip space, so for a centre of -0.37 it spans x from -0.92 to 0.18,
        // and any pixel inside it is skipped.
        for (const auto& [x, y] : {std::pair{5u, 5u}, {1900u, 100u}, {960u, 1060u}, {40u, 540u}}) {
            const glm::vec2 centre = test::pixel_centre(x, y, RENDER_WIDTH, RENDER_HEIGHT);
            const bool in_copy = std::abs(centre.x - c.copy_centre_x) < 0.55f && std::abs(centre.y) < 0.55f;
            if (in_copy) continue;
            expect_near(at(composite, x, y), at(slide, x, y), 1, what + " slide at " + std::to_string(x) + "," + std::to_string(y));
        }
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {-0.4f, 0.3f}, {0.5f, -0.45f}, {0.8f, 0.8f}}) {
            // A point of the copy, given in its own coordinates from -1 to 1 (y up).
            const float clip_x = c.copy_centre_x + 0.55f * dx;
            const float clip_y = 0.55f * dy;
            // Converts clip space to a pixel, with y flipped and the result truncated: for the
            // discs, dx 0 gives clip x -0.37, (0.63 / 2) * 1920 = 604.8, pixel 604; dy 0 gives y
            // 540.
            const auto x = static_cast<std::uint32_t>((clip_x + 1) / 2 * RENDER_WIDTH);
            const auto y = static_cast<std::uint32_t>((1 - clip_y) / 2 * RENDER_HEIGHT);
            const glm::vec2 centre = test::pixel_centre(x, y, RENDER_WIDTH, RENDER_HEIGHT);
            // The expected colour is taken where the copy maps the pixel's centre, not the chosen
            // point, back into the effect picture. v is flipped because clip y grows upward and
            // texture v grows downward.
            const double u = (1 + (centre.x - c.copy_centre_x) / 0.55) / 2;
            const double v = (1 - centre.y / 0.55) / 2;
            // The tolerance is 2 here, against 1 for the slide, because this expectation is a
            // bilinear sample worked out on the CPU.
            expect_near(at(composite, x, y), sample_srgb(effect, RENDER_WIDTH, RENDER_HEIGHT, u, v), 2,
                        what + " copy at " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

TEST(DemoStateUnormSurface, TargetsTakeTheSrgbFormWhileSlidesAndThePreviousSceneKeepTheSurfaceFormat) {
    auto demo = build(WGPUTextureFormat_BGRA8Unorm);
    EXPECT_EQ(wgpuTextureGetFormat(demo->previous_scene_texture.texture.get()), WGPUTextureFormat_BGRA8Unorm);
    EXPECT_EQ(wgpuTextureGetFormat(demo->slide_textures[0].texture.get()), WGPUTextureFormat_BGRA8Unorm);
    for (const TextureBundle* target : {&demo->composite_target, &demo->model_target, &demo->effect_target}) {
        EXPECT_EQ(wgpuTextureGetFormat(target->texture.get()), WGPUTextureFormat_BGRA8UnormSrgb);
    }

    // Both kinds of switch copy between the surface format and its sRGB twin, byte for byte.
    const auto& gpu = test::gpu_context();
    // This leaves a slide row: with next_start equal to the position passed, the switch happens on
    // this call, and slide 3 must land in previous_scene_texture.
    demo->scene_kind = SceneKind::Slide;
    demo->scene_param = 3;
    demo->next_start = {0, 0};
    gpu::CommandEncoder encoder = test::make_encoder();
    advance_timeline(*demo, {0, 0}, encoder.get());
    test::submit_and_wait(gpu, std::move(encoder));
    EXPECT_TRUE(test::read_rgba(demo->previous_scene_texture.texture.get()) ==
                test::read_rgba(demo->slide_textures[3].texture.get()));

    // When a blank row is left, the switch copies composite_target, which is sRGB, into
    // previous_scene_texture, which is unorm.
    demo->scene_kind = SceneKind::Blank;
    demo->next_start = {0, 0};
    // A uniform colour, known byte by byte, is put into the composite with a texture copy, so no
    // drawing changes it.
    const std::vector<test::Rgba> grey(std::size_t{RENDER_WIDTH} * RENDER_HEIGHT, test::Rgba{90, 120, 150, 255});
    const TextureBundle source = test::make_picture(RENDER_WIDTH, RENDER_HEIGHT, WGPUTextureFormat_BGRA8UnormSrgb, grey);
    gpu::CommandEncoder fill = test::make_encoder();
    const auto from = gpu::texel_copy_texture(source.texture.get());
    const auto to = gpu::texel_copy_texture(demo->composite_target.texture.get());
    const WGPUExtent3D extent{RENDER_WIDTH, RENDER_HEIGHT, 1};
    wgpuCommandEncoderCopyTextureToTexture(fill.get(), &from, &to, &extent);
    // Recorded after the fill copy in the same encoder, so the switch reads the grey composite.
    advance_timeline(*demo, {0, 0}, fill.get());
    test::submit_and_wait(gpu, std::move(fill));
    // Equal bytes mean the copy from sRGB to unorm did no colour conversion: 90, 120 and 150
    // arrive as they were.
    EXPECT_TRUE(test::read_rgba(demo->previous_scene_texture.texture.get()) == grey);
}

}  // namespace
}  // namespace zeltra
