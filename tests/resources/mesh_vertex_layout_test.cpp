// A model's vertex buffer drawn through MESH_VERTEX_LAYOUT on a real device: each vertex's
// floats come back from the render targets exactly as the CPU built them.
#include "resources/mesh_vertex.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "gpu/pass_descriptors.hpp"
#include "gpu/resource_descriptors.hpp"
#include "resources/embedded_dir.hpp"
#include "resources/obj_mesh_data.hpp"
#include "resources/obj_model.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"

namespace zeltra {
// Accessors for the embedded fixture model and shader folders, searched by name below.
EmbeddedDir embedded_models();        // tests/resources/fixture_models
EmbeddedDir embedded_test_shaders();  // tests/resources/fixture_shaders

namespace {

// The draw emits this many points, and the fixture's second mesh must have exactly this many
// vertices for the byte comparison to line up.
constexpr std::uint32_t vertex_count = 4;  // the target width in mesh_vertex_echo.wgsl

// Builds a point-list pipeline with one vertex buffer described by MESH_VERTEX_LAYOUT and two
// RGBA32Float colour targets. Each 32-byte vertex is split into two 16-byte pixels with no
// blending or format conversion. Because the layout is null, the device derives it from the
// shader.
gpu::RenderPipeline echo_pipeline(WGPUDevice device) {
    const auto source = read_embedded_text(embedded_test_shaders(), "mesh_vertex_echo.wgsl").value_or_stop();
    WGPUShaderSourceWGSL wgsl{.chain = {.next = nullptr, .sType = WGPUSType_ShaderSourceWGSL}, .code = gpu::label(source)};
    const WGPUShaderModuleDescriptor module_descriptor{.nextInChain = &wgsl.chain, .label = gpu::label("echo")};
    const gpu::ShaderModule module(wgpuDeviceCreateShaderModule(device, &module_descriptor));

    const WGPUColorTargetState target{.nextInChain = nullptr, .format = WGPUTextureFormat_RGBA32Float, .blend = nullptr,
                                      .writeMask = WGPUColorWriteMask_All};
    // Two identical float targets, because a vertex's eight floats need two four-component
    // outputs.
    const std::array targets = {target, target};
    const WGPUFragmentState fragment{.nextInChain = nullptr, .module = module.get(), .entryPoint = gpu::label("fs_main"),
                                     .constantCount = 0, .constants = nullptr, .targetCount = targets.size(),
                                     .targets = targets.data()};
    // Point topology with culling off makes each vertex exactly one fragment, whatever the
    // winding; one sample with a full mask writes each value unchanged.
    const WGPURenderPipelineDescriptor descriptor{
        .nextInChain = nullptr,
        .label = gpu::label("echo"),
        .layout = nullptr,
        .vertex = {.nextInChain = nullptr, .module = module.get(), .entryPoint = gpu::label("vs_main"),
                   .constantCount = 0, .constants = nullptr, .bufferCount = 1, .buffers = &MESH_VERTEX_LAYOUT},
        .primitive = {.nextInChain = nullptr, .topology = WGPUPrimitiveTopology_PointList,
                      .stripIndexFormat = WGPUIndexFormat_Undefined, .frontFace = WGPUFrontFace_CCW,
                      .cullMode = WGPUCullMode_None, .unclippedDepth = 0},
        .depthStencil = nullptr,
        .multisample = {.nextInChain = nullptr, .count = 1, .mask = 0xFFFFFFFF, .alphaToCoverageEnabled = 0},
        .fragment = &fragment};
    return gpu::RenderPipeline(wgpuDeviceCreateRenderPipeline(device, &descriptor));
}

// A vertex_count by 1 float texture, renderable and copyable so that test::read_texture can copy
// it back.
gpu::Texture float_target(WGPUDevice device) {
    const auto descriptor = gpu::texture_2d_descriptor("echo target", vertex_count, 1, WGPUTextureFormat_RGBA32Float,
                                                       WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    return gpu::Texture(wgpuDeviceCreateTexture(device, &descriptor));
}

TEST(MeshVertexLayout, VertexBufferReachesTheShaderFieldForField) {
    const auto& gpu = test::gpu_context();
    // Scale 0.25 here and in read_obj_meshes below must match, or the expected positions would
    // differ from the buffer's.
    auto model = load_obj_model(embedded_models(), "two_objects.obj", gpu.device.get(), 0.25f);
    ASSERT_TRUE(model.ok()) << model.error();
    // Index 1 is the file's second object; at() throws if it is missing instead of reading past
    // the end.
    const auto& mesh = model.value().meshes.at(1);
    const auto text = read_embedded_text(embedded_models(), "two_objects.obj").value_or_stop();
    // Parsing the same text again on the CPU gives the exact vertex values the loader should have
    // uploaded.
    const auto expected = read_obj_meshes(text, 0.25f, {}).value_or_stop().at(1).vertices;
    ASSERT_EQ(expected.size(), vertex_count);

    const auto pipeline = echo_pipeline(gpu.device.get());
    // Both targets share the same size and format, so pixel k of each belongs to vertex k.
    const std::array targets = {float_target(gpu.device.get()), float_target(gpu.device.get())};
    const std::array views = {gpu::TextureView(wgpuTextureCreateView(targets[0].get(), nullptr)),
                              gpu::TextureView(wgpuTextureCreateView(targets[1].get(), nullptr))};
    // Each target is cleared at the start of the pass before the points are written.
    const std::array attachments = {gpu::clear_color_attachment(views[0].get(), {}),
                                    gpu::clear_color_attachment(views[1].get(), {})};

    gpu::CommandEncoder encoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr));
    const auto pass_descriptor = gpu::render_pass_descriptor("echo", attachments);
    {
        // The enclosing block ends the pass wrapper's lifetime before the encoder is moved into
        // submission.
        const gpu::RenderPassEncoder pass(wgpuCommandEncoderBeginRenderPass(encoder.get(), &pass_descriptor));
        wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline.get());
        // Binds the whole mesh buffer at slot 0, the only slot MESH_VERTEX_LAYOUT describes.
        wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, mesh.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
        wgpuRenderPassEncoderDraw(pass.get(), vertex_count, 1, 0, 0);
        wgpuRenderPassEncoderEnd(pass.get());
    }
    // Waiting for the submission to finish lets the read-backs below see the rendered pixels.
    test::submit_and_wait(gpu, std::move(encoder));

    const auto first = test::read_texture(gpu, targets[0].get());
    const auto second = test::read_texture(gpu, targets[1].get());
    // Both read-backs together must be exactly the size of the CPU vertex data; the loop below
    // then takes pixel k from byte k × 16 of each.
    ASSERT_EQ(first.size() + second.size(), expected.size() * sizeof(MeshVertex));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // Pixel k holds position and u, then v and the normal: the vertex's eight floats in order.
        std::array<std::byte, sizeof(MeshVertex)> echoed{};
        // For example, vertex 2 takes bytes 32 to 47 of the first read-back and then bytes 32 to
        // 47 of the second.
        std::memcpy(echoed.data(), first.data() + k * 16, 16);
        std::memcpy(echoed.data() + 16, second.data() + k * 16, 16);
        std::array<std::byte, sizeof(MeshVertex)> built{};
        // The vertices are compared as raw bytes, so a sign or bit-pattern difference is caught
        // even where float == would call two values equal.
        std::memcpy(built.data(), &expected[k], sizeof(MeshVertex));
        EXPECT_EQ(echoed, built) << "vertex " << k;
    }
}

TEST(MeshVertexLayout, StrideAndAttributes) {
    // 32 bytes is 3 + 2 + 3 floats of 4 bytes each, packed with no padding.
    EXPECT_EQ(MESH_VERTEX_LAYOUT.arrayStride, 32u);
    EXPECT_EQ(MESH_VERTEX_LAYOUT.stepMode, WGPUVertexStepMode_Vertex);
    ASSERT_EQ(MESH_VERTEX_LAYOUT.attributeCount, 3u);
    const std::array<std::tuple<WGPUVertexFormat, std::uint64_t, std::uint32_t>, 3> expected = {
        {{WGPUVertexFormat_Float32x3, 0, 0}, {WGPUVertexFormat_Float32x2, 12, 1}, {WGPUVertexFormat_Float32x3, 20, 2}}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& attribute = MESH_VERTEX_LAYOUT.attributes[k];
        EXPECT_EQ(std::make_tuple(attribute.format, attribute.offset, attribute.shaderLocation), expected[k]) << k;
    }
}

}  // namespace
}  // namespace zeltra
