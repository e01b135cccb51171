// Models loaded from an embedded tree into buffers on a real device.
#include "resources/obj_model.hpp"

#include <gtest/gtest.h>

#include "resources/embedded_dir.hpp"
#include "resources/mesh_vertex.hpp"
#include "support/gpu_context.hpp"

namespace zeltra {
EmbeddedDir embedded_models();  // generated from tests/resources/fixture_models

namespace {

// Loads a fixture at scale 1 on the shared test device. On failure it records the error and
// returns an empty LoadedModel, so the size assertions stop the test.
LoadedModel load_fixture(std::string_view name) {
    auto model = load_obj_model(embedded_models(), name, test::gpu_context().device.get(), 1.0f);
    EXPECT_TRUE(model.ok()) << name << ": " << model.error();
    return model.ok() ? std::move(model).value() : LoadedModel{};
}

// Usage must equal Vertex or Index exactly, with no extra flags, and num_elements is the index
// count at 4 bytes per index.
void expect_buffers(const ModelMesh& mesh, std::uint64_t vertex_bytes, std::uint64_t index_bytes) {
    EXPECT_EQ(wgpuBufferGetSize(mesh.vertex_buffer.get()), vertex_bytes);
    EXPECT_EQ(wgpuBufferGetUsage(mesh.vertex_buffer.get()), WGPUBufferUsage_Vertex);
    EXPECT_EQ(wgpuBufferGetSize(mesh.index_buffer.get()), index_bytes);
    EXPECT_EQ(wgpuBufferGetUsage(mesh.index_buffer.get()), WGPUBufferUsage_Index);
    EXPECT_EQ(mesh.num_elements, index_bytes / 4);
}

TEST(ObjModel, TwoObjectsGiveTwoMeshesBothNamedByTheFile) {
    const auto model = load_fixture("two_objects.obj");
    ASSERT_EQ(model.meshes.size(), 2u);
    for (const auto& mesh : model.meshes) {
        // Each mesh is named after the file, not after its object.
        EXPECT_EQ(mesh.name, "two_objects.obj");
        EXPECT_EQ(mesh.material, 0u);
    }
    // 3 vertices and 3 indices for the first object, and 4 vertices and 6 indices for the second.
    expect_buffers(model.meshes[0], 3 * sizeof(MeshVertex), 3 * 4);
    expect_buffers(model.meshes[1], 4 * sizeof(MeshVertex), 6 * 4);
    EXPECT_TRUE(model.materials.empty());
}

TEST(ObjModel, ObjectWithoutFacesGetsBuffersOfSizeZero) {
    const auto model = load_fixture("lines_only.obj");
    ASSERT_EQ(model.meshes.size(), 1u);
    // The buffers still exist with size zero, so num_elements is 0 and drawing this mesh does
    // nothing.
    expect_buffers(model.meshes[0], 0, 0);
}

TEST(ObjModel, NamedLibraryLoadsYetTheModelKeepsNoMaterials) {
    const auto model = load_fixture("with_material.obj");
    ASSERT_EQ(model.meshes.size(), 1u);
    EXPECT_EQ(model.meshes[0].material, 1u);  // "blue", the library's second
    // Only the index survives; the materials of the loaded library are not kept on the model.
    EXPECT_TRUE(model.materials.empty());
}

TEST(ObjModel, FileAndReaderErrorsAreReturned) {
    // An empty name counts as a missing file, and the messages are compared whole.
    const std::pair<const char*, const char*> cases[] = {
        {"nothing.obj", "no such file"},
        {"not_utf8.obj", "file is not utf-8"},
        {"", "no such file"},
    };
    for (const auto& [name, message] : cases) {
        const auto model = load_obj_model(embedded_models(), name, test::gpu_context().device.get(), 1.0f);
        ASSERT_FALSE(model.ok()) << name;
        EXPECT_EQ(model.error(), message) << name;
    }
    const auto broken = load_obj_model(embedded_models(), "zero_index.obj", test::gpu_context().device.get(), 1.0f);
    ASSERT_FALSE(broken.ok());
    // Reader errors keep their own text, so only a substring is checked.
    EXPECT_NE(broken.error().find("zero value for face index"), std::string::npos) << broken.error();
}

TEST(ObjModelDeathTest, MissingMaterialLibraryStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A library that the OBJ names but the tree lacks is fatal, exiting with code 1, rather than a
    // returned error.
    EXPECT_EXIT((void)load_obj_model(embedded_models(), "missing_material.obj", test::gpu_context().device.get(), 1.0f),
                testing::ExitedWithCode(1), "fatal error: no such file");
}

TEST(ObjModel, EmbeddedModelIsOneMeshOf2304VerticesAnd3648Indices) {
    // This overload takes no directory and loads from the program's own embedded models, at scale
    // 0.15.
    auto model = load_obj_model("pewpew.obj", test::gpu_context().device.get(), 0.15f);
    ASSERT_TRUE(model.ok()) << model.error();
    ASSERT_EQ(model.value().meshes.size(), 1u);
    const auto& mesh = model.value().meshes[0];
    EXPECT_EQ(mesh.name, "pewpew.obj");
    EXPECT_EQ(mesh.material, 0u);
    // 73,728 = 2,304 vertices × 32 bytes, and 14,592 = 3,648 indices × 4 bytes.
    expect_buffers(mesh, 73'728, 14'592);
    EXPECT_EQ(mesh.num_elements, 3'648u);
}

}  // namespace
}  // namespace zeltra
