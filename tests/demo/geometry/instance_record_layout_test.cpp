/*
 * Checks INSTANCE_RECORD_LAYOUT against SceneInstanceRecord: one record per instance, six
 * attributes at locations 5 to 10 packed with no gaps, ending exactly at the size of the record.
 */
#include "demo/geometry/instance_record_layout.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace zeltra {
namespace {

// Covers only the three formats the layout uses; any other format fails the test and counts as 0
// bytes.
std::uint64_t byte_size(WGPUVertexFormat format) {
    switch (format) {
        case WGPUVertexFormat_Float32: return 4;
        case WGPUVertexFormat_Float32x2: return 8;
        case WGPUVertexFormat_Float32x4: return 16;
        default: ADD_FAILURE() << "unexpected format " << format; return 0;
    }
}

TEST(InstanceRecordLayout, ReadsOneWholeRecordPerInstanceAtLocations5To10) {
    const struct {
        std::uint32_t location;
        WGPUVertexFormat format;
        std::uint64_t offset;
    } expected[] = {
        {5, WGPUVertexFormat_Float32x4, 0},  {6, WGPUVertexFormat_Float32x4, 16}, {7, WGPUVertexFormat_Float32x4, 32},
        {8, WGPUVertexFormat_Float32x4, 48}, {9, WGPUVertexFormat_Float32x2, 64}, {10, WGPUVertexFormat_Float32, 72},
    };
    EXPECT_EQ(INSTANCE_RECORD_LAYOUT.nextInChain, nullptr);
    EXPECT_EQ(INSTANCE_RECORD_LAYOUT.stepMode, WGPUVertexStepMode_Instance);
    // 76 = four 16-byte matrix columns + 8 for the float pair + 4 for the single float.
    EXPECT_EQ(INSTANCE_RECORD_LAYOUT.arrayStride, 76u);
    // Stops here on a count mismatch so the loop never reads past the attribute array.
    ASSERT_EQ(INSTANCE_RECORD_LAYOUT.attributeCount, std::size(expected));

    std::uint64_t next_byte = 0;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const WGPUVertexAttribute& attribute = INSTANCE_RECORD_LAYOUT.attributes[i];
        EXPECT_EQ(attribute.nextInChain, nullptr);
        EXPECT_EQ(attribute.shaderLocation, expected[i].location) << "attribute " << i;
        EXPECT_EQ(attribute.format, expected[i].format) << "attribute " << i;
        EXPECT_EQ(attribute.offset, expected[i].offset) << "attribute " << i;
        EXPECT_EQ(attribute.offset, next_byte) << "attributes must lie back to back, attribute " << i;
        next_byte = attribute.offset + byte_size(attribute.format);
    }
    // The attributes end where the struct ends, so the record has no trailing padding that the GPU
    // would skip.
    EXPECT_EQ(next_byte, sizeof(SceneInstanceRecord)) << "the attributes must cover the whole record";
}

}  // namespace
}  // namespace zeltra
