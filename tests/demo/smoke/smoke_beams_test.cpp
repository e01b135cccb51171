// The beams' placement on the CPU: each world-to-beam matrix must undo the beam's tilt about its
// swaying axis and its corner, and only the beams the scene asks for change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "demo/smoke/smoke_beams.hpp"

namespace zeltra {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// One beam's expected placement. The beam leans by tilt_degrees from its corner, about a
// horizontal axis at angle azimuth from +x.
struct ExpectedBeam {
    float azimuth;       // radians
    float tilt_degrees;
    glm::vec3 corner;
    glm::vec3 color;
};

// beam counts from 0, so 0 to 3 select zeltra1 to zeltra4.
const glm::mat4& transform_of(const Zeltras& z, int beam) {
    const glm::mat4* transforms[] = {&z.zeltra1_transform, &z.zeltra2_transform, &z.zeltra3_transform,
                                     &z.zeltra4_transform};
    return *transforms[beam];
}

const ColorSlot& color_of(const Zeltras& z, int beam) {
    const ColorSlot* colors[] = {&z.zeltra1_color, &z.zeltra2_color, &z.zeltra3_color, &z.zeltra4_color};
    return *colors[beam];
}

// glm indexes matrices column first, so elements are read as [column][row]. Each element is
// checked and reported on its own.
void expect_matrix_near(const glm::mat4& actual, const glm::mat4& expected, float tolerance, const std::string& what) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(actual[column][row], expected[column][row], tolerance)
                << what << ", column " << column << ", row " << row;
        }
    }
}

// Against an inverse computed here from the axis-angle form of the same rotation.
void expect_beam(const Zeltras& zeltras, int beam, const ExpectedBeam& expected) {
    const std::string what = "beam " + std::to_string(beam + 1);
    const glm::vec3 axis(std::cos(expected.azimuth), std::sin(expected.azimuth), 0.0f);
    // The rotation is applied first and the translation second. The beam's local origin therefore
    // lands on its corner, and its local +z leans by the tilt.
    const glm::mat4 beam_to_world = glm::rotate(glm::translate(glm::mat4(1.0f), expected.corner),
                                                glm::radians(expected.tilt_degrees), axis);
    const glm::mat4& world_to_beam = transform_of(zeltras, beam);
    expect_matrix_near(world_to_beam, glm::inverse(beam_to_world), 1e-4f, what);
    // The product with the placement checks the inverse more tightly than the element-wise
    // comparison above it.
    expect_matrix_near(world_to_beam * beam_to_world, glm::mat4(1.0f), 1e-5f, what + " undoes its placement");

    // The beam's axis leaves its corner leaning towards the middle of the volume.
    const float tilt = glm::radians(expected.tilt_degrees);
    // This is +z rotated about the axis (cos a, sin a, 0). For beam 1, with a = 0.75π and 60°, it
    // is about (0.61, 0.61, 0.5): upwards and towards +x and +y from the corner at the origin.
    const glm::vec3 direction(std::sin(tilt) * std::sin(expected.azimuth), -std::sin(tilt) * std::cos(expected.azimuth),
                              std::cos(tilt));
    // A point 40 along the beam must map onto the beam's own z axis at distance 40.
    const glm::vec4 on_axis = world_to_beam * glm::vec4(expected.corner + 40.0f * direction, 1.0f);
    EXPECT_NEAR(on_axis.x, 0.0f, 1e-4f) << what;
    EXPECT_NEAR(on_axis.y, 0.0f, 1e-4f) << what;
    EXPECT_NEAR(on_axis.z, 40.0f, 1e-4f) << what;

    const ColorSlot& color = color_of(zeltras, beam);
    EXPECT_EQ(color.rgb, expected.color) << what;
    // The padding word is expected to be written as zero.
    EXPECT_EQ(color.unused, 0.0f) << what;
}

// At t = 0, s7 = 0 and c7 = 1, so the tilts 60, 50, 50 and 40 are the next test's formulas at
// those values.
TEST(SmokeBeams, AtTimeZeroTiltEachBeamFromItsCornerByItsOwnAngle) {
    Zeltras zeltras = INITIAL_ZELTRAS;
    place_beams(zeltras, 4, 0.0f);
    expect_beam(zeltras, 0, {0.75f * PI, 60.0f, {0, 0, 0}, {1.0f, 0.3f, 0.3f}});
    expect_beam(zeltras, 1, {0.25f * PI, 50.0f, {0, 100, 0}, {0.3f, 1.0f, 0.3f}});
    expect_beam(zeltras, 2, {1.25f * PI, 50.0f, {100, 0, 0}, {0.3f, 0.3f, 1.0f}});
    expect_beam(zeltras, 3, {1.75f * PI, 40.0f, {100, 100, 0}, {1.0f, 1.0f, 0.3f}});
}

TEST(SmokeBeams, SwayWithSevenTimesTheDemoTime) {
    const float t = 0.3f;
    // Here 7t = 2.1, so s7 ≈ 0.863 and c7 ≈ -0.505. Every azimuth gains about 0.173 rad, and beam
    // 1 tilts about 44.95°.
    const float s7 = std::sin(7.0f * t);
    const float c7 = std::cos(7.0f * t);
    Zeltras zeltras = INITIAL_ZELTRAS;
    place_beams(zeltras, 4, t);
    expect_beam(zeltras, 0, {0.2f * s7 + 0.75f * PI, 50.0f + 10.0f * c7, {0, 0, 0}, {1.0f, 0.3f, 0.3f}});
    expect_beam(zeltras, 1, {0.2f * s7 + 0.25f * PI, 50.0f + 10.0f * s7, {0, 100, 0}, {0.3f, 1.0f, 0.3f}});
    expect_beam(zeltras, 2, {0.2f * s7 + 1.25f * PI, 50.0f - 10.0f * s7, {100, 0, 0}, {0.3f, 0.3f, 1.0f}});
    expect_beam(zeltras, 3, {0.2f * s7 + 1.75f * PI, 50.0f - 10.0f * c7, {100, 100, 0}, {1.0f, 1.0f, 0.3f}});
}

// place_beams leaves beams beyond the count it is given untouched. They therefore keep the
// identity and black colour that the test expects INITIAL_ZELTRAS to hold.
TEST(SmokeBeams, WithOneBeamDueTheOthersStayIdentityAndBlack) {
    Zeltras zeltras = INITIAL_ZELTRAS;
    place_beams(zeltras, 1, 0.0f);
    expect_beam(zeltras, 0, {0.75f * PI, 60.0f, {0, 0, 0}, {1.0f, 0.3f, 0.3f}});
    for (int beam = 1; beam < 4; ++beam) {
        EXPECT_EQ(transform_of(zeltras, beam), glm::mat4(1.0f)) << "beam " << beam + 1;
        EXPECT_EQ(color_of(zeltras, beam).rgb, glm::vec3(0.0f)) << "beam " << beam + 1;
    }
}

TEST(SmokeBeams, BeamsNoLongerDueKeepTheirLastPlacement) {
    Zeltras earlier = INITIAL_ZELTRAS;
    place_beams(earlier, 4, 1.0f);
    Zeltras zeltras = earlier;
    place_beams(zeltras, 2, 2.0f);
    EXPECT_NE(zeltras.zeltra1_transform, earlier.zeltra1_transform);
    EXPECT_NE(zeltras.zeltra2_transform, earlier.zeltra2_transform);
    // One memcmp covers beams 3 and 4, relying on zeltra4_transform directly following
    // zeltra3_transform in Zeltras. The bytes must match exactly, not just within a tolerance.
    EXPECT_EQ(std::memcmp(&zeltras.zeltra3_transform, &earlier.zeltra3_transform, 2 * sizeof(glm::mat4)), 0);
    // The same holds for the colours, padding included.
    EXPECT_EQ(std::memcmp(&zeltras.zeltra3_color, &earlier.zeltra3_color, 2 * sizeof(ColorSlot)), 0);
}

}  // namespace
}  // namespace zeltra
