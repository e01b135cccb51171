/*
 * Compares volumes read back from the GPU with the CPU reference, voxel by voxel. The tolerance in
 * near is relative for expected values above 1 in magnitude and absolute below. Each comparison
 * goes through a VoxelMismatches, which counts failures but formats text only for the first, so a
 * badly wrong volume gives one short assertion message.
 */
#include "demo/smoke/smoke_comparison.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <glm/packing.hpp>

namespace zeltra::test {
namespace {

// A tolerance of 1e-4 allows 0.01 either side of an expected 100, but only 1e-4 either side of an
// expected 0.2.
bool near(float actual, float expected, float tolerance) {
    return std::abs(actual - expected) <= tolerance * std::max(1.0f, std::abs(expected));
}

// Streams every argument, in order, into one string.
template <typename... Values>
std::string text_of(const Values&... values) {
    std::ostringstream text;
    ((text << values), ...);
    return text.str();
}

}  // namespace

std::string describe(const glm::ivec3& voxel) { return text_of("voxel (", voxel.x, ", ", voxel.y, ", ", voxel.z, ")"); }

testing::AssertionResult VoxelMismatches::result() const {
    if (count_ == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << count_ << " voxels differ, first " << first_;
}

testing::AssertionResult fields_match(const SmokeFields& actual, const SmokeFields& expected, float tolerance) {
    VoxelMismatches mismatches;
    // Walks expected's voxels; actual is indexed the same way, so it must be at least as large.
    for (std::size_t i = 0; i < expected.size.count(); ++i) {
        const glm::vec4 a = actual.velocity_density[i];
        const glm::vec4 e = expected.velocity_density[i];
        const bool same = near(a.x, e.x, tolerance) && near(a.y, e.y, tolerance) && near(a.z, e.z, tolerance) &&
                          near(a.w, e.w, tolerance) && near(actual.pressure[i], expected.pressure[i], tolerance);
        // The lambda runs only for the first mismatch, so the text is built once.
        mismatches.check(same, expected.size.voxel(i), [&] {
            return text_of("(", a.x, ", ", a.y, ", ", a.z, ", ", a.w, "; ", actual.pressure[i], ") instead of (", e.x,
                           ", ", e.y, ", ", e.z, ", ", e.w, "; ", expected.pressure[i], ")");
        });
    }
    return mismatches.result();
}

testing::AssertionResult packed_match(const std::vector<glm::uvec4>& actual, const std::vector<glm::uvec4>& expected,
                                      VolumeSize size, float tolerance) {
    VoxelMismatches mismatches;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (int word = 0; word < 4; ++word) {
            // Each of the four words holds two half floats, and both halves must be near for the
            // word to pass.
            const glm::vec2 a = glm::unpackHalf2x16(actual[i][word]);
            const glm::vec2 e = glm::unpackHalf2x16(expected[i][word]);
            mismatches.check(near(a.x, e.x, tolerance) && near(a.y, e.y, tolerance), size.voxel(i), [&] {
                return text_of("word ", word, " (", a.x, ", ", a.y, ") instead of (", e.x, ", ", e.y, ")");
            });
        }
    }
    return mismatches.result();
}

}  // namespace zeltra::test
