#pragma once
// Comparing whole smoke volumes voxel by voxel, with one line for the first difference rather
// than one per voxel: a wrong shader differs in a million places.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "demo/smoke/smoke_reference.hpp"

namespace zeltra::test {

std::string describe(const glm::ivec3& voxel);

class VoxelMismatches {
public:
    // Counts `voxel` when `same` is false; the first one's `difference` is kept for the report.
    template <typename Describe>
    void check(bool same, const glm::ivec3& voxel, Describe difference) {
        if (same) return;
        if (count_++ == 0) first_ = describe(voxel) + ": " + difference();
    }

    [[nodiscard]] testing::AssertionResult result() const;

private:
    std::size_t count_ = 0;
    std::string first_;
};

// Every component within `tolerance`, relative above 1 and absolute below.
testing::AssertionResult fields_match(const SmokeFields& actual, const SmokeFields& expected, float tolerance);

// Half floats compared after unpacking, within `tolerance` in the same sense.
testing::AssertionResult packed_match(const std::vector<glm::uvec4>& actual, const std::vector<glm::uvec4>& expected,
                                      VolumeSize size, float tolerance);

}  // namespace zeltra::test
