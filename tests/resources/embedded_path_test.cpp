/*
 * Checks embedded_paths_equal against a table of path pairs. Each pair is tried in both argument
 * orders, so the comparison must be symmetric. The cases fix the rules: backslash and slash are
 * both separators, and repeated separators, inner "." components and a trailing separator are
 * ignored. A leading ".", "..", a leading root and a drive prefix stay significant, and components
 * compare byte for byte.
 */
#include "resources/embedded_path.hpp"

#include <gtest/gtest.h>

namespace zeltra {
namespace {

// One pair of paths and whether they must compare equal; which side is the query does not matter,
// since each case runs both ways.
struct PathCase {
    const char* query;
    const char* stored;
    bool equal;
};

class EmbeddedPathEquality : public testing::TestWithParam<PathCase> {};

TEST_P(EmbeddedPathEquality, ComparesComponents) {
    const auto& c = GetParam();
    EXPECT_EQ(embedded_paths_equal(c.query, c.stored), c.equal) << c.query << " vs " << c.stored;
    // The same expectation with the arguments swapped, so a pair such as "/" and "" must give
    // false from either side.
    EXPECT_EQ(embedded_paths_equal(c.stored, c.query), c.equal) << "not symmetric";
}

// The closing cases fix the edges: "" equals only "", "./" equals "." because the trailing
// separator is dropped, and "." differs from "" because a leading dot stays a component.
INSTANTIATE_TEST_SUITE_P(Cases, EmbeddedPathEquality, testing::Values(
    PathCase{"slides/0.png", "slides/0.png", true},
    PathCase{"slides\\0.png", "slides/0.png", true},
    PathCase{"slides//0.png", "slides/0.png", true},
    PathCase{"slides/./0.png", "slides/0.png", true},
    PathCase{"slides/0.png/", "slides/0.png", true},
    PathCase{"slides\\\\.\\0.png\\\\", "slides/0.png", true},
    PathCase{"slides/.", "slides", true},
    // A leading "." stays a component, as do "..", a root and a drive prefix.
    PathCase{"./slides/0.png", "slides/0.png", false},
    PathCase{"./slides/0.png", ".\\slides\\.\\0.png", true},
    PathCase{"slides/../slides/0.png", "slides/0.png", false},
    PathCase{"/slides/0.png", "slides/0.png", false},
    PathCase{"\\slides\\0.png", "/slides/0.png", true},
    PathCase{"C:slides/0.png", "slides/0.png", false},
    PathCase{"C:/slides/0.png", "C:\\slides\\0.png", true},
    PathCase{"C:/slides/0.png", "C:slides/0.png", false},
    PathCase{"C:/slides/0.png", "/slides/0.png", false},
    PathCase{"c:/slides", "C:/slides", false},
    // Byte for byte: case matters and a component is never matched by its last part alone.
    PathCase{"Slides/0.png", "slides/0.png", false},
    PathCase{"0.png", "slides/0.png", false},
    PathCase{"slides/0.pn", "slides/0.png", false},
    PathCase{"slides/0.png/x", "slides/0.png", false},
    PathCase{"", "slides", false},
    PathCase{"", "", true},
    PathCase{"/", "", false},
    PathCase{"./", ".", true},
    PathCase{".", "", false}));

}  // namespace
}  // namespace zeltra
