// The bolt model as the demo's OBJ reader sees it.
#include <gtest/gtest.h>
#include <tiny_obj_loader.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "bolt/capsule_mesh.hpp"
#include "bolt/obj_text.hpp"
#include "scenery_assets.hpp"

namespace zeltra::scenery {
namespace {

// The shapes and attributes kept from a parse; the reader itself is dropped.
struct ParsedObj {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
};

// With triangulate, quads are split into triangles as the demo loads them; without it, the file's
// own polygons are kept.
ParsedObj parse(const std::string& text, bool triangulate) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = triangulate;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    // EXPECT rather than ASSERT lets a failed parse return empty results, so the calling test then
    // fails on its own checks.
    EXPECT_TRUE(reader.ParseFromString(text, "", config)) << reader.Error();
    return {reader.GetAttrib(), reader.GetShapes()};
}

TEST(BoltModel, HasTheCountsOfTheOriginalModelExceptTextureCoordinates) {
    const ParsedObj obj = parse(bolt_obj_text(), false);
    ASSERT_EQ(obj.shapes.size(), 1u);
    EXPECT_EQ(obj.shapes[0].name, "Cylinder");
    // Attributes are flat float arrays: 3 per position and 3 per normal, but 2 per texture
    // coordinate.
    EXPECT_EQ(obj.attrib.vertices.size() / 3, 610u);
    EXPECT_EQ(obj.attrib.normals.size() / 3, 544u);
    EXPECT_EQ(obj.attrib.texcoords.size() / 2, 691u);
    std::map<unsigned, int> faces_by_corner_count;
    // num_face_vertices gives each face's corner count, and the map tallies faces per count.
    for (const unsigned char corners : obj.shapes[0].mesh.num_face_vertices) ++faces_by_corner_count[corners];
    EXPECT_EQ(faces_by_corner_count, (std::map<unsigned, int>{{3, 64}, {4, 576}}));
}

TEST(BoltModel, LoadsAsTheDemosSingleIndexMesh) {
    const ParsedObj obj = parse(bolt_obj_text(), true);
    ASSERT_EQ(obj.shapes.size(), 1u);
    const auto& indices = obj.shapes[0].mesh.indices;
    // Each distinct (position, texture coordinate, normal) triple becomes one vertex of a
    // single-index mesh.
    std::set<std::tuple<int, int, int>> corners;
    for (const tinyobj::index_t& index : indices) {
        // tinyobj marks a missing texture coordinate or normal with a negative index, and the demo
        // needs both on every corner.
        ASSERT_GE(index.texcoord_index, 0);
        ASSERT_GE(index.normal_index, 0);
        corners.insert({index.vertex_index, index.texcoord_index, index.normal_index});
    }
    EXPECT_EQ(corners.size(), 2304u);
    // 64 triangles plus 576 quads split in two make 1216 triangles, or 3648 indices.
    EXPECT_EQ(indices.size(), 3648u);
}

TEST(BoltModel, TextIsPlainLfLinesWithoutMaterials) {
    const std::string text = bolt_obj_text();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.front(), '#');
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("\no Cylinder\n"), std::string::npos);
    EXPECT_NE(text.find("\ns 0\n"), std::string::npos);
    EXPECT_EQ(text.find("mtllib"), std::string::npos);
    EXPECT_EQ(text.find("usemtl"), std::string::npos);
    for (const unsigned char c : text) EXPECT_LT(c, 0x80);
}

// The loader numbers vertices by first appearance, so vertex 0 is the first face's first corner.
TEST(BoltModel, FirstFaceStartsAtTheFirstPositionOnTheTubesFirstRing) {
    const ParsedObj obj = parse(bolt_obj_text(), true);
    ASSERT_EQ(obj.shapes.size(), 1u);
    ASSERT_FALSE(obj.shapes[0].mesh.indices.empty());
    EXPECT_EQ(obj.shapes[0].mesh.indices[0].vertex_index, 0);
    // The first stored position must be (0, 0, 1).
    EXPECT_EQ(obj.attrib.vertices[0], 0.0f);
    EXPECT_EQ(obj.attrib.vertices[1], 0.0f);
    EXPECT_EQ(obj.attrib.vertices[2], 1.0f);
}

// Every edge is walked once in each direction: the surface is closed and consistently wound.
TEST(CapsuleMesh, IsClosedAndConsistentlyWound) {
    const MeshPolygons mesh = make_capsule(CapsuleShape{});
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed_edges;
    for (const MeshPolygon& polygon : mesh.polygons) {
        for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
            const auto from = polygon.corners[i].position;
            // The modulo closes each polygon by joining the last corner back to the first.
            const auto to = polygon.corners[(i + 1) % polygon.corners.size()].position;
            ++directed_edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : directed_edges) {
        EXPECT_EQ(count, 1) << edge.first << " -> " << edge.second;
        // A closed, consistently wound surface walks each edge once in each direction, so the
        // reverse edge must also be present exactly once.
        EXPECT_EQ(directed_edges.count({edge.second, edge.first}), 1u) << edge.first << " -> " << edge.second;
    }
}

// The capsule is convex, so every face normal points away from its middle.
TEST(CapsuleMesh, NormalsPointOutwards) {
    const CapsuleShape shape;
    const MeshPolygons mesh = make_capsule(shape);
    // The middle of the tube on the x axis, a point inside the convex capsule.
    const glm::vec3 middle(shape.tube_length / 2.0f, 0.0f, 0.0f);
    for (const MeshPolygon& polygon : mesh.polygons) {
        glm::vec3 centre(0.0f);
        for (const MeshCorner& corner : polygon.corners) centre += mesh.positions[corner.position];
        centre /= static_cast<float>(polygon.corners.size());
        // Each face normal must have a positive component along the vector from the middle to the
        // face's centroid.
        EXPECT_GT(glm::dot(polygon.normal, centre - middle), 0.0f);
    }
}

TEST(CapsuleMesh, SpansTheTubeAndBothCapsAlongX) {
    const CapsuleShape shape;
    const MeshPolygons mesh = make_capsule(shape);
    // Starting at 0 is harmless here, since the expected extremes lie on either side of 0.
    float low = 0.0f;
    float high = 0.0f;
    float widest = 0.0f;
    for (const glm::vec3& p : mesh.positions) {
        low = std::min(low, p.x);
        high = std::max(high, p.x);
        // Distance from the x axis, which should peak at the tube's radius.
        widest = std::max(widest, std::hypot(p.y, p.z));
    }
    EXPECT_FLOAT_EQ(low, -shape.cap_length);
    EXPECT_FLOAT_EQ(high, shape.tube_length + shape.cap_length);
    EXPECT_FLOAT_EQ(widest, shape.radius);
}

TEST(BoltModel, CommittedAssetIsTheGeneratorsOutput) {
    // Binary mode keeps the bytes unchanged for the exact comparison.
    std::ifstream file(ZELTRA_SOURCE_DIR "/assets/pewpew.obj", std::ios::binary);
    ASSERT_TRUE(file) << "assets/pewpew.obj is missing";
    std::stringstream contents;
    contents << file.rdbuf();
    EXPECT_EQ(contents.str(), bolt_obj_text()) << "regenerate the assets with make_scenery";
}

}  // namespace
}  // namespace zeltra::scenery
