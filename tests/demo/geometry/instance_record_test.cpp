/*
 * Checks to_instance_records, which turns each SceneInstance into one record holding a
 * column-major model matrix, the instance's tex_offset, and a `dot` value. The table cases pin the
 * matrix and dot for one rotation at a time; the byte test pins the record's memory layout as 19
 * little-endian floats.
 */
#include "demo/geometry/instance_record.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <ostream>
#include <string>

#include "demo/geometry/instance_scatter.hpp"

namespace zeltra {
namespace {

using Columns = std::array<glm::vec4, 4>;

constexpr float HALF_SQRT2 = std::numbers::sqrt2_v<float> / 2;
// Four steps of the float spacing just above 1.
constexpr float FEW_ULPS_AT_ONE = 4 * 0x1p-23f;

struct RecordCase {
    const char* name;
    SceneInstance instance;
    Columns model_matrix;
    float dot;
    float tolerance;  // what the rounding of sin and cos of 45 degrees leaves
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// A unit-scale instance at the origin with no tex_offset, so the matrix is the rotation alone.
SceneInstance turned(glm::quat rotation) { return {rotation, {0, 0}, {0, 0, 0}, {1, 1, 1}}; }

// In every case, dot equals the unscaled rotation's z-to-z entry, 1 - 2(x^2 + y^2): for length 2
// about +X that is 1 - 2 x 4 = -7, which also shows the quaternion is used without being
// normalised.
const RecordCase RECORD_CASES[] = {
    {"quad instance 1", QUAD_INSTANCES[1], Columns{{{0.55f, 0, 0, 0}, {0, 0.55f, 0, 0}, {0, 0, 1, 0}, {-0.37f, 0, 0, 1}}}, 1,
     0},
    {"bolt with the all-zero rotation", {quaternion_xyzw(0, 0, 0, 0), {0, 0}, {-23.5f, 4.25f, -4.0f}, {1, 1, 1}},
     Columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-23.5f, 4.25f, -4.0f, 1}}}, 1, 0},
    {"90 degrees about +X", turned(quaternion_xyzw(HALF_SQRT2, 0, 0, HALF_SQRT2)),
     Columns{{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 0, 0, 1}}}, 0, FEW_ULPS_AT_ONE},
    {"180 degrees about +X", turned(quaternion_xyzw(1, 0, 0, 0)),
     Columns{{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}}, -1, 0},
    {"length 2 about +X also scales", turned(quaternion_xyzw(2, 0, 0, 0)),
     Columns{{{1, 0, 0, 0}, {0, -7, 0, 0}, {0, 0, -7, 0}, {0, 0, 0, 1}}}, -7, 0},
    // Rotated first, then scaled, then moved: +X turns into +Y before the y scale applies.
    {"turned, scaled and moved in that order",
     {quaternion_xyzw(0, 0, HALF_SQRT2, HALF_SQRT2), {0.25f, 0.5f}, {5, 6, 7}, {2, 3, 4}},
     Columns{{{0, 3, 0, 0}, {-2, 0, 0, 0}, {0, 0, 4, 0}, {5, 6, 7, 1}}}, 1, 4 * FEW_ULPS_AT_ONE},
};

class InstanceRecordCases : public testing::TestWithParam<RecordCase> {};

void expect_close(float actual, float expected, float tolerance, const std::string& what) {
    // A tolerance of 0 means exact up to EXPECT_FLOAT_EQ's few units in the last place.
    if (tolerance == 0) {
        EXPECT_FLOAT_EQ(actual, expected) << what;
    } else {
        EXPECT_NEAR(actual, expected, tolerance) << what;
    }
}

TEST_P(InstanceRecordCases, BuildsTheModelMatrixAndDot) {
    const auto& c = GetParam();
    // A one-element span, so exactly one record must come back.
    const auto records = to_instance_records(std::span(&c.instance, 1));
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records[0];
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            expect_close(record.model_matrix[column][row], c.model_matrix[column][row], c.tolerance,
                         std::string(c.name) + ", column " + std::to_string(column) + ", row " + std::to_string(row));
        }
    }
    expect_close(record.dot, c.dot, c.tolerance, std::string(c.name) + ", dot");
    // tex_offset is copied through unchanged.
    EXPECT_EQ(record.tex_offset, c.instance.tex_offset) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, InstanceRecordCases, testing::ValuesIn(RECORD_CASES));

// Rebuilds the float from bytes in a fixed little-endian order, so the test checks byte order as
// well as values.
float little_endian_float_at(const unsigned char* bytes) {
    const std::uint32_t bits = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                               std::uint32_t{bytes[3]} << 24;
    return std::bit_cast<float>(bits);
}

TEST(InstanceRecord, LiesBackToBackAsLittleEndianFloatsInColumnOrder) {
    const SceneInstance instances[] = {
        {quaternion_xyzw(0, 0, 0, 1), {0.25f, 0.5f}, {5, 6, 7}, {2, 3, 4}},
        {quaternion_xyzw(2, 0, 0, 0), {-1.5f, 8}, {-9, 10, -11}, {1, 1, 1}},
    };
    const auto records = to_instance_records(instances);
    ASSERT_EQ(records.size(), 2u);
    // Per record: 16 matrix floats column by column, then tex_offset, then dot; the second
    // instance's length-2 quaternion gives the -7 diagonal and a dot of -7.
    const float expected[2][19] = {
        {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1, 0.25f, 0.5f, 1},
        {1, 0, 0, 0, 0, -7, 0, 0, 0, 0, -7, 0, -9, 10, -11, 1, -1.5f, 8, -7},
    };
    // Two records of 19 floats x 4 bytes.
    std::array<unsigned char, 2 * 76> bytes{};
    std::memcpy(bytes.data(), records.data(), bytes.size());
    for (std::size_t record = 0; record < 2; ++record) {
        for (std::size_t field = 0; field < 19; ++field) {
            const std::size_t offset = record * 76 + field * 4;
            EXPECT_FLOAT_EQ(little_endian_float_at(bytes.data() + offset), expected[record][field]) << "byte " << offset;
        }
    }
}

TEST(InstanceRecord, AnEmptyListGivesNoRecords) {
    // An empty span yields an empty result.
    EXPECT_TRUE(to_instance_records(std::span<const SceneInstance>()).empty());
}

}  // namespace
}  // namespace zeltra
