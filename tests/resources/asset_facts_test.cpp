// The embedded asset set read back from the program's own bytes: paths, kinds, order, formats.
#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/embedded_dir.hpp"
#include "resources/obj_mesh_data.hpp"

namespace zeltra {
namespace {

// Collects each entry's path in stored order so that a whole listing compares in one check.
std::vector<std::string_view> paths_of(EmbeddedDir entries) {
    std::vector<std::string_view> paths;
    for (const auto& entry : entries) paths.push_back(entry.path);
    return paths;
}

std::vector<std::string_view> slide_paths() {
    // Static, so the strings outlive the string_views this function returns.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"slides/0.png"};
        // The {:02} format gives "slides/00.jpg" to "slides/22.jpg": 23 JPEGs after the PNG, 24
        // paths in all.
        for (int k = 0; k <= 22; ++k) all.push_back(fmt::format("slides/{:02}.jpg", k));
        return all;
    }();
    return {names.begin(), names.end()};
}

TEST(AssetFacts, RootAndSlidesInStoredOrder) {
    using Paths = std::vector<std::string_view>;
    // The exact order is compared, so a reordering fails as surely as a missing or extra entry.
    EXPECT_EQ(paths_of(embedded_dir()), (Paths{".DS_Store", "environment.jpg", "music.xm", "pewpew.obj", "slides"}));
    for (const auto& entry : embedded_dir()) {
        EXPECT_EQ(entry.kind, entry.path == "slides" ? EntryKind::Directory : EntryKind::File) << entry.path;
    }
    const auto* slides = find_dir("slides");
    ASSERT_NE(slides, nullptr);
    EXPECT_EQ(paths_of(slides->entries), slide_paths());
    for (const auto& slide : slides->entries) EXPECT_EQ(slide.kind, EntryKind::File) << slide.path;
}

TEST(AssetFacts, LookupsOnTheEmbeddedTree) {
    const auto* slides = find_entry("slides");
    ASSERT_NE(slides, nullptr);
    EXPECT_EQ(slides->kind, EntryKind::Directory);
    // Lookups for one kind give null for an entry of the other kind rather than the entry.
    EXPECT_EQ(find_file("slides"), nullptr);
    EXPECT_EQ(find_dir("slides"), slides);
    EXPECT_EQ(find_dir("music.xm"), nullptr);
    ASSERT_NE(find_file("music.xm"), nullptr);
    EXPECT_FALSE(find_file("music.xm")->contents.empty());

    const auto* slide_22 = find_file("slides/22.jpg");
    ASSERT_NE(slide_22, nullptr);
    EXPECT_EQ(slide_22, &slides->entries.back());
    // Backslashes, doubled slashes, "." components and a trailing slash all resolve to the same
    // entry.
    for (const char* same : {"slides\\22.jpg", "slides//22.jpg", "slides/./22.jpg", "slides/22.jpg/"}) {
        EXPECT_EQ(find_file(same), slide_22) << same;
    }
    // None of these resolve: the bare name of a nested file, a leading "./" or "/", a different
    // case, a drive prefix, ".." or a missing extension.
    for (const char* nothing : {"0.png", "22.jpg", "", "./slides/0.png", "/slides/0.png", "Slides/0.png",
                                "C:slides/0.png", "slides/../slides/0.png", "slides/0"}) {
        EXPECT_EQ(find_entry(nothing), nullptr) << nothing;
    }
    // The path is given from the root, not relative to the directory; the directory's own path is
    // not one of its entries.
    EXPECT_EQ(find_entry_in_dir(*slides, "slides/0.png"), &slides->entries.front());
    EXPECT_EQ(find_entry_in_dir(*slides, "slides"), nullptr);
}

TEST(AssetFacts, TextReads) {
    auto model = read_embedded_text("pewpew.obj");
    ASSERT_TRUE(model.ok()) << model.error();
    // Equal sizes show that the text is the file's bytes with no conversion.
    EXPECT_EQ(model.value().size(), find_file("pewpew.obj")->contents.size());
    const std::pair<const char*, const char*> failures[] = {
        {"slides", "no such file"},
        {"nothing", "no such file"},
        {"environment.jpg", "file is not utf-8"},
        {".DS_Store", "file is not utf-8"},
    };
    // The error messages are compared word for word.
    for (const auto& [path, message] : failures) {
        const auto text = read_embedded_text(path);
        ASSERT_FALSE(text.ok()) << path;
        EXPECT_EQ(text.error(), message) << path;
    }
}

// What a JPEG's frame header says, found by walking its markers.
struct JpegFrame {
    bool baseline = false;
    int precision = 0;
    int components = 0;
};

JpegFrame jpeg_frame(std::span<const std::uint8_t> bytes) {
    // Each marker is 0xFF and a code, followed by a two-byte big-endian length that counts itself
    // but not the marker, hence the step of 2 + length.
    std::size_t at = 2;  // after the start-of-image marker
    // A segment that does not start with 0xFF, or a length that runs past the end, ends the walk
    // with a failure.
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        const std::uint8_t marker = bytes[at + 1];
        const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const bool start_of_frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the length come the precision at +4, height and width at +5 to +8 and the
        // component count at +9, so ten bytes from the marker must be present; only marker 0xC0
        // counts as baseline.
        if (start_of_frame && at + 10 <= bytes.size()) return {marker == 0xC0, bytes[at + 4], bytes[at + 9]};
        at += 2 + length;
    }
    ADD_FAILURE() << "no frame header";
    return {};
}

struct JpegFacts {
    int width;
    int height;
    int components;
    int subsampling;  // TJSAMP_*
};

void expect_jpeg(std::string_view path, const JpegFacts& expected) {
    SCOPED_TRACE(std::string(path));
    const auto* file = find_file(path);
    ASSERT_NE(file, nullptr);
    const auto frame = jpeg_frame(file->contents);
    EXPECT_TRUE(frame.baseline);
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.components, expected.components);

    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = -1, colourspace = -1;
    // TurboJPEG reads only the header, which gives the size and chroma subsampling checked below.
    EXPECT_EQ(tjDecompressHeader3(handle, file->contents.data(), file->contents.size(), &width, &height, &subsampling,
                                  &colourspace), 0);
    tjDestroy(handle);
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(height, expected.height);
    EXPECT_EQ(subsampling, expected.subsampling);
}

TEST(AssetFacts, JpegFormats) {
    expect_jpeg("environment.jpg", {4096, 2048, 3, TJSAMP_420});
    for (int k = 0; k <= 22; ++k) {
        // Slides 07 to 15 are single-component greyscale; the others are colour with no chroma
        // subsampling.
        const bool grey = k >= 7 && k <= 15;
        expect_jpeg(fmt::format("slides/{:02}.jpg", k), {1920, 1080, grey ? 1 : 3, grey ? TJSAMP_GRAY : TJSAMP_444});
    }
}

TEST(AssetFacts, PngSlideIsEightBitRgbaNotInterlaced) {
    const auto* file = find_file("slides/0.png");
    ASSERT_NE(file, nullptr);
    // png_sig_cmp returns zero when the eight signature bytes match.
    ASSERT_FALSE(png_sig_cmp(file->contents.data(), 0, 8));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file->contents.data(), file->contents.size())) << image.message;
    EXPECT_EQ(image.width, 1920u);
    EXPECT_EQ(image.height, 1080u);
    png_image_free(&image);
    // The header chunk: bit depth, colour type, interlace method.
    EXPECT_EQ(file->contents[24], 8);
    EXPECT_EQ(file->contents[25], PNG_COLOR_TYPE_RGB_ALPHA);
    EXPECT_EQ(file->contents[28], PNG_INTERLACE_NONE);
}

TEST(AssetFacts, ModelStructure) {
    const auto text = read_embedded_text("pewpew.obj");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value().find('\r'), std::string::npos);
    // Every char must compare above zero, so a NUL byte fails too.
    EXPECT_TRUE(std::all_of(text.value().begin(), text.value().end(), [](char c) { return c > 0; })) << "not ASCII";

    std::map<std::string, int> lines_by_keyword;
    std::map<int, int> faces_by_corner_count;
    std::vector<std::string> objects;
    std::istringstream lines(text.value());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        ++lines_by_keyword[keyword];
        // The name follows "o ", hence substr(2).
        if (keyword == "o") objects.push_back(line.substr(2));
        if (keyword == "s") {
            EXPECT_EQ(line, "s 0");
        }
        if (keyword != "f") continue;
        int corners = 0;
        for (std::string corner; words >> corner; ++corners) {
            // Each corner must be v/vt/vn with all three indices: two slashes, and no "//" that
            // would leave out the texture index.
            EXPECT_EQ(std::count(corner.begin(), corner.end(), '/'), 2) << line;
            EXPECT_EQ(corner.find("//"), std::string::npos) << line;
        }
        ++faces_by_corner_count[corners];
    }
    EXPECT_EQ(objects, std::vector<std::string>{"Cylinder"});
    EXPECT_EQ(lines_by_keyword["v"], 610);
    EXPECT_EQ(lines_by_keyword["vn"], 544);
    EXPECT_EQ(lines_by_keyword["f"], 640);
    // 64 triangles and 576 quads make up the 640 faces counted above.
    EXPECT_EQ(faces_by_corner_count, (std::map<int, int>{{3, 64}, {4, 576}}));
    EXPECT_EQ(lines_by_keyword["mtllib"], 0);
    EXPECT_EQ(lines_by_keyword["usemtl"], 0);
}

// The first corners of the first face, built from the file's own lines, against the loader.
TEST(AssetFacts, ModelLoadsToItsVertexAndIndexCountsWithTheFirstCornersTransformed) {
    const auto text = read_embedded_text("pewpew.obj");
    ASSERT_TRUE(text.ok());
    std::vector<std::array<float, 3>> positions, normals;
    std::vector<std::array<float, 2>> tex_coords;
    std::vector<std::array<int, 3>> first_face;
    // Reads as many numbers as the new array holds: three for v and vn, two for vt.
    const auto read_into = [](auto& list, std::istream& words) {
        list.emplace_back();
        for (auto& value : list.back()) words >> value;
    };
    std::istringstream lines(text.value());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "v") read_into(positions, words);
        if (keyword == "vt") read_into(tex_coords, words);
        if (keyword == "vn") read_into(normals, words);
        if (keyword == "f" && first_face.empty()) {
            for (std::string corner; words >> corner;) {
                std::array<int, 3> indices{};
                char slash = 0;
                // slash takes each '/' between the indices.
                std::istringstream(corner) >> indices[0] >> slash >> indices[1] >> slash >> indices[2];
                first_face.push_back(indices);
            }
        }
    }
    // Checks the hand parse against the file's first position.
    EXPECT_EQ(positions.front(), (std::array<float, 3>{0, 0, 1}));

    // The material callback always returns an error, and the file has no mtllib or usemtl lines.
    const auto meshes = read_obj_meshes(text.value(), 0.15f, [](std::string) -> Result<MaterialLibrary> {
        return MessageError{"no libraries"};
    });
    ASSERT_TRUE(meshes.ok()) << meshes.error();
    ASSERT_EQ(meshes.value().size(), 1u);
    const auto& mesh = meshes.value()[0];
    EXPECT_EQ(mesh.vertices.size(), 2'304u);
    // Each quad becomes two triangles: 64 × 3 + 576 × 6 = 3,648 indices.
    EXPECT_EQ(mesh.indices.size(), 3'648u);
    ASSERT_GE(first_face.size(), 3u);
    // Which diagonal splits the first quad is the reader's choice; each of the first three
    // vertices must still be one of its corners, scaled, with v flipped and the normal kept.
    const auto corner_vertex = [&](const std::array<int, 3>& corner) {
        // OBJ indices are one-based, hence the - 1; at() throws rather than read past the lists.
        const auto& p = positions.at(corner[0] - 1);
        const auto& t = tex_coords.at(corner[1] - 1);
        // Positions are scaled by the 0.15 passed to the loader, v is flipped to 1 - v, and the
        // normal is unchanged.
        return MeshVertex{{p[0] * 0.15f, p[1] * 0.15f, p[2] * 0.15f}, {t[0], 1.0f - t[1]}, normals.at(corner[2] - 1)};
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& vertex = mesh.vertices.at(mesh.indices.at(k));
        const bool is_a_corner = std::any_of(first_face.begin(), first_face.end(), [&](const auto& corner) {
            const auto expected = corner_vertex(corner);
            return vertex.position == expected.position && vertex.tex_coords == expected.tex_coords &&
                   vertex.normal == expected.normal;
        });
        EXPECT_TRUE(is_a_corner) << "vertex " << k << " is no corner of the first face";
    }
    // The first triangle uses the first three vertices, in order.
    EXPECT_EQ(mesh.indices[0], 0u);
    EXPECT_EQ(mesh.indices[1], 1u);
    EXPECT_EQ(mesh.indices[2], 2u);
}

}  // namespace
}  // namespace zeltra
