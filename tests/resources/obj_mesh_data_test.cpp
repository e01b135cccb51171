/*
 * Tests read_obj_meshes, which turns OBJ text into one MeshData per object. Positions are scaled,
 * v texture coordinates flipped and normals kept as written; faces are fanned into triangles over
 * deduplicated corners. A material index is resolved through a MaterialLoader. Reader errors come
 * back in the Result, while corners missing their data end the process with exit code 1.
 * MeshVertex gets equality and PrintTo here, so whole vertex vectors can be compared and failures
 * printed readably.
 */
#include "resources/obj_mesh_data.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace zeltra {

// Exact member-wise float comparison, picked up when EXPECT_EQ compares vectors of MeshVertex.
bool operator==(const MeshVertex& a, const MeshVertex& b) {
    return a.position == b.position && a.tex_coords == b.tex_coords && a.normal == b.normal;
}

// gtest finds this through argument-dependent lookup in zeltra, so a failed comparison prints
// every field of each vertex.
void PrintTo(const MeshVertex& v, std::ostream* out) {
    *out << "{(" << v.position[0] << ", " << v.position[1] << ", " << v.position[2] << "), (" << v.tex_coords[0]
         << ", " << v.tex_coords[1] << "), (" << v.normal[0] << ", " << v.normal[1] << ", " << v.normal[2] << ")}";
}

namespace {

// Loader for texts that name no material library; any call marks the test failed and returns an
// error.
const MaterialLoader no_materials = [](std::string name) -> Result<MaterialLibrary> {
    ADD_FAILURE() << "unexpected material library " << name;
    return MessageError{"no libraries here"};
};

// On a reader error this fails the test and returns no meshes, so a later ASSERT on the size stops
// the test instead of reading a missing value.
std::vector<MeshData> read_meshes(std::string_view text, float scale, const MaterialLoader& loader = no_materials) {
    auto meshes = read_obj_meshes(text, scale, loader);
    EXPECT_TRUE(meshes.ok()) << meshes.error();
    return meshes.ok() ? std::move(meshes).value() : std::vector<MeshData>{};
}

TEST(ObjMeshData, QuadIsTriangulatedScaledWithVFlippedAndNormalsAsWritten) {
    const auto meshes = read_meshes(
        "v 0 0 0\nv 2 0 0\nv 2 4 0\nv 0 4 -6\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0.5 0.25\n"
        "vn 0 0 2\nvn 0.6 0 -0.8\n"
        "f 1/1/1 2/2/1 3/3/2 4/4/2\n",
        0.5f);
    ASSERT_EQ(meshes.size(), 1u);
    // Scale 0.5 turns (0,4,-6) into (0,2,-3), v becomes 1 - v so (0.5,0.25) gives (0.5,0.75), and
    // the normal (0,0,2) stays unnormalised.
    const std::vector<MeshVertex> expected = {
        {{0, 0, 0}, {0, 1}, {0, 0, 2}},
        {{1, 0, 0}, {1, 1}, {0, 0, 2}},
        {{1, 2, 0}, {1, 0}, {0.6f, 0, -0.8f}},
        {{0, 2, -3}, {0.5f, 0.75f}, {0.6f, 0, -0.8f}},
    };
    EXPECT_EQ(meshes[0].vertices, expected);
    // The quad 0 1 2 3 is fanned from its first corner into triangles (0,1,2) and (0,2,3).
    EXPECT_EQ(meshes[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    // With no library and no usemtl, the material index is 0.
    EXPECT_EQ(meshes[0].material, 0u);
}

TEST(ObjMeshData, EachDistinctCornerIsOneVertexInOrderOfFirstAppearance) {
    // Corner 1/1/2 shares its position and texture coordinate with 1/1/1 but not its normal.
    const auto meshes = read_meshes(
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\nvn 0 0 -1\n"
        "f 1/1/1 2/2/1 3/3/1\nf 3/3/1 2/2/1 4/4/1\nf 1/1/2 4/4/1 3/3/1\n",
        1.0f);
    ASSERT_EQ(meshes.size(), 1u);
    // The nine corners contain five distinct triples: 1/1/1, 2/2/1, 3/3/1, 4/4/1 and 1/1/2.
    ASSERT_EQ(meshes[0].vertices.size(), 5u);
    // Corner 4/4/1: texture coordinate (0,1) flips to (0,0).
    EXPECT_EQ(meshes[0].vertices[3], (MeshVertex{{0, 1, 0}, {0, 0}, {0, 0, 1}}));
    EXPECT_EQ(meshes[0].vertices[4], (MeshVertex{{0, 0, 0}, {0, 1}, {0, 0, -1}}));
    // A repeated corner reuses its first index, so face two gives 2,1,3 and face three gives the
    // new vertex 4, then 3 and 2.
    EXPECT_EQ(meshes[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 3, 2}));
}

TEST(ObjMeshData, EveryObjectIsAMeshWithItsOwnVertices) {
    const auto meshes = read_meshes(
        "o first\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n"
        "o second\nv 5 5 5\nf 4/1/1 2/1/1 3/1/1\n",
        2.0f);
    ASSERT_EQ(meshes.size(), 2u);
    // OBJ indices count across the whole file, so 4/1/1 in the second object means v 5 5 5, scaled
    // by 2 to (10,10,10).
    EXPECT_EQ(meshes[1].vertices[0], (MeshVertex{{10, 10, 10}, {0, 1}, {0, 0, 1}}));
    // Position 2 from the first object becomes this mesh's own vertex 1, and index numbering
    // restarts at 0 for each mesh.
    EXPECT_EQ(meshes[1].vertices[1], (MeshVertex{{2, 0, 0}, {0, 1}, {0, 0, 1}}));
    EXPECT_EQ(meshes[1].indices, (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(ObjMeshData, AnObjectWithoutFacesHasNoVertices) {
    // A line element gives no triangles, yet the object still yields an empty mesh.
    const auto meshes = read_meshes("o wire\nv 0 0 0\nv 1 0 0\nl 1 2\n", 1.0f);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_TRUE(meshes[0].vertices.empty());
    EXPECT_TRUE(meshes[0].indices.empty());
}

TEST(ObjMeshData, MaterialIndexComesFromTheLibrariesTheFileNames) {
    std::vector<std::string> requested;
    const MaterialLoader loader = [&](std::string name) -> Result<MaterialLibrary> {
        requested.push_back(name);
        MaterialLibrary library;
        library.materials.resize(2);
        library.index_by_name = {{"red", 0}, {"blue", 1}};
        return library;
    };
    const std::string triangle = "v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvn 0 0 1\n";
    // usemtl blue maps to index 1 through the library's name table, and the mtllib argument
    // reaches the loader unchanged, subdirectory included.
    EXPECT_EQ(read_meshes("mtllib lib/colours.mtl\n" + triangle + "usemtl blue\nf 1/1/1 2/1/1 3/1/1\n", 1.0f, loader)
                  .at(0).material, 1u);
    EXPECT_EQ(requested, std::vector<std::string>{"lib/colours.mtl"});
    // Without usemtl the material is 0, even though a library was loaded.
    EXPECT_EQ(read_meshes("mtllib colours.mtl\n" + triangle + "f 1/1/1 2/1/1 3/1/1\n", 1.0f, loader).at(0).material, 0u);
}

TEST(ObjMeshData, ReaderErrorsAreReturnedWithTheReadersText) {
    // OBJ indices start at 1, so a face index of 0 is returned as a reader error rather than
    // ending the process.
    const auto meshes = read_obj_meshes("v 0 0 0\nv 1 0 0\nv 1 1 0\nf 0 1 2\n", 1.0f, no_materials);
    ASSERT_FALSE(meshes.ok());
    EXPECT_NE(meshes.error().find("zero value for face index"), std::string::npos) << meshes.error();
}

TEST(ObjMeshDataDeathTest, CornersWithoutTheirDataStopTheProgram) {
    // The threadsafe style re-runs the test binary for each death check instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* text;
        const char* message;
    };
    // Position 9 with only three positions names no position, while texture index 4 with one
    // coordinate reports the same message as absent texture coordinates.
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n", "a model vertex has no texture coordinates"},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nf 1/1 2/1 3/1\n", "a model vertex has no normal"},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 9/1/1\n", "a face corner names no position"},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/4/1\n", "a model vertex has no texture coordinates"},
    };
    for (const auto& c : cases) {
        // The result is discarded; only exit code 1 and the message in the output are checked.
        EXPECT_EXIT((void)read_obj_meshes(c.text, 1.0f, no_materials), testing::ExitedWithCode(1), c.message) << c.text;
    }
}

}  // namespace
}  // namespace zeltra
