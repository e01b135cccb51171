// Instance records drawn through INSTANCE_RECORD_LAYOUT on a real device: each quad must land
// where its model matrix puts it and carry its own tex_offset and dot.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "demo/geometry/instance_record.hpp"
#include "demo/geometry/instance_record_layout.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "gpu/buffer_with_contents.hpp"
#include "gpu/pass_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "gpu/string_view.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra {
namespace {

// 16 pixels span clip space from -1 to 1, so each pixel is 0.125 wide.
constexpr std::uint32_t TARGET_SIZE = 16;
// Four 8-bit channels per texel; the readback is indexed on that basis below.
constexpr WGPUTextureFormat TARGET_FORMAT = WGPUTextureFormat_RGBA8Unorm;

// Two triangles covering clip space from -1 to 1, as slot 0 feeds them.
constexpr std::array<float, 12> QUAD_CORNERS{-1, -1, 1, -1, -1, 1, 1, -1, 1, 1, -1, 1};
// One float pair per corner at location 0, apart from the instance attributes that
// INSTANCE_RECORD_LAYOUT places at locations 5 to 10.
constexpr WGPUVertexAttribute CORNER_ATTRIBUTE{
    .nextInChain = nullptr, .format = WGPUVertexFormat_Float32x2, .offset = 0, .shaderLocation = 0};
constexpr WGPUVertexBufferLayout CORNER_LAYOUT{.nextInChain = nullptr,
                                               .stepMode = WGPUVertexStepMode_Vertex,
                                               .arrayStride = 2 * sizeof(float),
                                               .attributeCount = 1,
                                               .attributes = &CORNER_ATTRIBUTE};

std::string read_probe_shader() {
    // The path is fixed when the test is compiled, so the shader must stay at this place in the
    // source tree.
    std::ifstream file(ZELTRA_SOURCE_DIR "/tests/demo/geometry/instance_record_probe.wgsl");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds a pipeline that reads corners from slot 0 and instance records from slot 1, with no depth
// test and no culling.
gpu::RenderPipeline create_probe_pipeline(WGPUDevice device) {
    const std::string code = read_probe_shader();
    WGPUShaderSourceWGSL source{.chain = {.next = nullptr, .sType = WGPUSType_ShaderSourceWGSL},
                                .code = gpu::label(code)};
    const WGPUShaderModuleDescriptor module_descriptor{.nextInChain = &source.chain,
                                                       .label = gpu::label("instance record probe")};
    const gpu::ShaderModule module(wgpuDeviceCreateShaderModule(device, &module_descriptor));

    // Array position is the buffer slot, so this order must match the SetVertexBuffer calls in
    // draw_records.
    const std::array buffers{CORNER_LAYOUT, INSTANCE_RECORD_LAYOUT};
    const WGPUColorTargetState target{
        .nextInChain = nullptr, .format = TARGET_FORMAT, .blend = nullptr, .writeMask = WGPUColorWriteMask_All};
    const WGPUFragmentState fragment{.nextInChain = nullptr,
                                     .module = module.get(),
                                     .entryPoint = gpu::label("fs_main"),
                                     .constantCount = 0,
                                     .constants = nullptr,
                                     .targetCount = 1,
                                     .targets = &target};
    // A null layout lets the pipeline take its layout from the shader; the pass sets no bind
    // groups, so the shader must use vertex inputs only.
    const WGPURenderPipelineDescriptor descriptor{
        .nextInChain = nullptr,
        .label = gpu::label("instance record probe"),
        .layout = nullptr,
        .vertex = {.nextInChain = nullptr,
                   .module = module.get(),
                   .entryPoint = gpu::label("vs_main"),
                   .constantCount = 0,
                   .constants = nullptr,
                   .bufferCount = buffers.size(),
                   .buffers = buffers.data()},
        .primitive = {.nextInChain = nullptr,
                      .topology = WGPUPrimitiveTopology_TriangleList,
                      .stripIndexFormat = WGPUIndexFormat_Undefined,
                      .frontFace = WGPUFrontFace_CCW,
                      .cullMode = WGPUCullMode_None,
                      .unclippedDepth = 0},
        .depthStencil = nullptr,
        .multisample = {.nextInChain = nullptr, .count = 1, .mask = 0xFFFFFFFF, .alphaToCoverageEnabled = 0},
        .fragment = &fragment,
    };
    return gpu::RenderPipeline(wgpuDeviceCreateRenderPipeline(device, &descriptor));
}

// RGBA8 texels after drawing the records' quads, in instance order, over black.
std::vector<std::byte> draw_records(std::span<const SceneInstanceRecord> records) {
    const auto& gpu = test::gpu_context();
    const WGPUDevice device = gpu.device.get();
    const gpu::RenderPipeline pipeline = create_probe_pipeline(device);
    const gpu::Buffer corners =
        gpu::create_buffer_with_contents(device, "probe corners", std::as_bytes(std::span(QUAD_CORNERS)), WGPUBufferUsage_Vertex);
    const gpu::Buffer instances =
        gpu::create_buffer_with_contents(device, "probe instances", std::as_bytes(records), WGPUBufferUsage_Vertex);
    const WGPUTextureDescriptor target_descriptor = gpu::texture_2d_descriptor(
        "probe target", TARGET_SIZE, TARGET_SIZE, TARGET_FORMAT, WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    const gpu::Texture target(wgpuDeviceCreateTexture(device, &target_descriptor));
    const gpu::TextureView view(wgpuTextureCreateView(target.get(), nullptr));

    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(device, nullptr));
    // Clearing to all-zero RGBA is what an uncovered pixel must read as in the test.
    const std::array attachments{gpu::clear_color_attachment(view.get(), {.r = 0, .g = 0, .b = 0, .a = 0})};
    const WGPURenderPassDescriptor pass_descriptor = gpu::render_pass_descriptor("probe pass", attachments);
    {
        const gpu::RenderPassEncoder pass(wgpuCommandEncoderBeginRenderPass(encoder.get(), &pass_descriptor));
        wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline.get());
        wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, corners.get(), 0, WGPU_WHOLE_SIZE);
        wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 1, instances.get(), 0, WGPU_WHOLE_SIZE);
        // Six corners make one quad, drawn once per record.
        wgpuRenderPassEncoderDraw(pass.get(), QUAD_CORNERS.size() / 2, static_cast<std::uint32_t>(records.size()), 0, 0);
        wgpuRenderPassEncoderEnd(pass.get());
    }
    // Waiting for the queue ensures the readback sees the finished drawing.
    test::submit_and_wait(gpu, std::move(encoder));
    return test::read_texture(gpu, target.get());
}

struct ProbeQuad {
    SceneInstance instance;
    std::array<int, 4> rgba;  // what the probe shader writes for it
};

// Treats the quad as the -1 to 1 square scaled and then moved in x and y, with strict edges;
// rotation and z are ignored, so this is only valid for quads whose turn leaves the same square.
bool covers(const SceneInstance& quad, float x, float y) {
    return std::abs(x - quad.position.x) < quad.scale.x && std::abs(y - quad.position.y) < quad.scale.y;
}

TEST(InstanceRecordDraw, PlacesEachQuadByItsMatrixAndColoursItByItsOwnFields) {
    // The two side copies of the full-screen quad; the right one is also turned half a turn
    // about +X, which keeps its square but gives dot -1. Later instances draw over earlier ones.
    SceneInstance left = QUAD_INSTANCES[1];
    left.tex_offset = {1.0f, 0.0f};
    SceneInstance right = QUAD_INSTANCES[2];
    // Distinct tex_offset values let the colours show that each instance's own fields reached the
    // shader.
    right.tex_offset = {0.0f, 1.0f};
    // quaternion_xyzw(1, 0, 0, 0) is a half turn about +X.
    right.rotation = quaternion_xyzw(1, 0, 0, 0);
    const ProbeQuad quads[] = {{left, {255, 0, 255, 255}}, {right, {0, 255, 0, 255}}};

    const SceneInstance instances[] = {quads[0].instance, quads[1].instance};
    const std::vector<std::byte> texels = draw_records(to_instance_records(instances));
    // 16 x 16 texels x 4 bytes = 1024, so the readback must come back with no row padding.
    ASSERT_EQ(texels.size(), std::size_t{TARGET_SIZE} * TARGET_SIZE * 4);

    for (std::uint32_t row = 0; row < TARGET_SIZE; ++row) {
        for (std::uint32_t column = 0; column < TARGET_SIZE; ++column) {
            // Pixel centres in clip space, y up.
            const float x = (static_cast<float>(column) + 0.5f) / (TARGET_SIZE / 2.0f) - 1.0f;
            // Row 0 is the top of the texture, so it maps to y = 0.9375.
            const float y = 1.0f - (static_cast<float>(row) + 0.5f) / (TARGET_SIZE / 2.0f);
            std::array<int, 4> expected{0, 0, 0, 0};
            for (const auto& quad : quads) {
                // Later quads overwrite earlier ones here, as they do in draw order.
                if (covers(quad.instance, x, y)) expected = quad.rgba;
            }
            const std::size_t first = (std::size_t{row} * TARGET_SIZE + column) * 4;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                EXPECT_EQ(std::to_integer<int>(texels[first + channel]), expected[channel])
                    << "pixel (" << column << ", " << row << "), channel " << channel;
            }
        }
    }
}

}  // namespace
}  // namespace zeltra
