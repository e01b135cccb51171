// The smoke frame's rules without a device: which dispatches run in which order, what the step
// parameters carry, and how many workgroups cover the grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "demo/smoke/smoke_params.hpp"

namespace zeltra {
namespace {

// Pairs a tracker position (order, row) with the answer runs_extra_steps is expected to give for
// it.
struct ScheduleCase {
    TrackerPosition position;
    bool extra_steps;
};

// The cases sit on the boundaries. Orders 19 and 24 fall just outside the range. Rows 2/3, 18/19,
// 34/35 and 50/51 split the first three rows of a group of sixteen from the rest. Row 64 counts as
// a group start, since 64 mod 16 = 0, while row 15 does not.
TEST(SmokeSchedule, AddsTheShapeOnlyInOrders20To23AndTheFirstThreeRowsOfEachSixteen) {
    const ScheduleCase cases[] = {
        {{19, 0}, false},  {{19, 2}, false},  {{24, 0}, false},  {{24, 16}, false}, {{20, 0}, true},
        {{20, 2}, true},   {{21, 1}, true},   {{22, 34}, true},  {{23, 18}, true},  {{23, 48}, true},
        {{23, 50}, true},  {{20, 3}, false},  {{20, 19}, false}, {{21, 35}, false}, {{23, 51}, false},
        {{16, 0}, false},  {{52, 0}, false},  {{84, 16}, false}, {{20, 64}, true},  {{20, 15}, false},
    };
    for (const auto& [position, extra_steps] : cases) {
        // Streaming the row through int{} prints it as a number even if its type is a
        // character-sized integer.
        EXPECT_EQ(runs_extra_steps(position), extra_steps)
            << "order " << position.order << ", row " << int{position.row};
    }
}

// Keeps only the step number of each dispatch from smoke_chain, in order, so a whole chain
// compares against a plain list.
std::vector<std::uint32_t> steps_of(TrackerPosition position) {
    std::vector<std::uint32_t> steps;
    for (const auto& dispatch : smoke_chain(position)) steps.push_back(dispatch.step);
    return steps;
}

TEST(SmokeSchedule, ChainsTheStepsAlternatingTheSetsAndEndsWithTheStateInSet1) {
    // At {20, 2}, where the extra steps run, steps 6 and 7 come before the regular 0 to 5. At {20,
    // 3} only the six regular steps run. Both counts, eight and six, are even.
    EXPECT_EQ(steps_of({20, 2}), (std::vector<std::uint32_t>{6, 7, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(steps_of({20, 3}), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    for (const TrackerPosition position : {TrackerPosition{20, 2}, TrackerPosition{20, 3}}) {
        const auto chain = smoke_chain(position);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            // Each dispatch reads what the one before it wrote, starting from set 1.
            const auto expected = i % 2 == 0 ? SmokeBindGroup::ReadsSet1 : SmokeBindGroup::ReadsSet2;
            EXPECT_EQ(chain[i].bind_group, expected) << "dispatch " << i;
        }
        EXPECT_EQ(chain.size() % 2, 0u) << "an even count leaves the state in set 1";
    }
}

// The heart is chosen when the bit worth 16 is set in the row. For example, row 20 = 16 + 4 gives
// 1.0 and row 40 = 32 + 8 gives 0.0, so rows 16 to 31 and 48 to 63 are the heart rows.
TEST(SmokeParams, ChooseTheHeartInRowsWhoseBit16IsSet) {
    for (std::uint32_t row = 0; row < 64; ++row) {
        const bool heart = (row >= 16 && row < 32) || row >= 48;
        EXPECT_EQ(shape_selector(row), heart ? 1.0f : 0.0f) << "row " << row;
    }
}

// initial_smoke_params numbers each record with its index as step and zeroes the rest.
// set_frame_values must overwrite time, delta_time and x in every record without touching step.
// Row 18 lies in 16 to 31, so x becomes 1.0.
TEST(SmokeParams, EveryRecordTakesTheFrameValuesAndKeepsItsStep) {
    auto params = initial_smoke_params();
    for (std::size_t i = 0; i < params.size(); ++i) {
        EXPECT_EQ(params[i].step, static_cast<std::int32_t>(i));
        EXPECT_EQ(params[i].delta_time, 0.0f);
        EXPECT_EQ(params[i].time, 0.0f);
        EXPECT_EQ(params[i].x, 0.0f);
    }
    set_frame_values(params, 141.25, 1.0 / 60.0, 18);
    for (std::size_t i = 0; i < params.size(); ++i) {
        EXPECT_EQ(params[i].step, static_cast<std::int32_t>(i));
        // The double 1/60 is cast to float here, so the test expects exactly the float that
        // rounding gives.
        EXPECT_EQ(params[i].delta_time, static_cast<float>(1.0 / 60.0));
        EXPECT_EQ(params[i].time, 141.25f);
        EXPECT_EQ(params[i].x, 1.0f);
    }
}

// Each count is a ceiling division, by 8 on x and y and by 4 on z. For N = 100 this gives
// ceil(100/8) = 13 and ceil(100/4) = 25. N = 97 still needs 13 and 25, N = 96 divides exactly into
// 12 and 24, and N = 12 gives 2, 2, 3.
TEST(SmokeDispatch, CoversTheWholeGridWithWholeWorkgroups) {
    struct Case {
        std::uint32_t grid_size;
        WorkgroupCounts counts;
    };
    const Case cases[] = {{100, {13, 13, 25}}, {97, {13, 13, 25}}, {96, {12, 12, 24}}, {1, {1, 1, 1}}, {12, {2, 2, 3}}};
    for (const auto& [grid_size, counts] : cases) {
        const WorkgroupCounts actual = smoke_workgroup_counts(grid_size);
        EXPECT_EQ(actual.x, counts.x) << "N = " << grid_size;
        EXPECT_EQ(actual.y, counts.y) << "N = " << grid_size;
        EXPECT_EQ(actual.z, counts.z) << "N = " << grid_size;
        // These bounds hold for every N: the last voxel is reached, yet one workgroup fewer would
        // fall short. Only x and z are checked this way.
        EXPECT_GE(actual.x * 8, grid_size);
        EXPECT_LT((actual.x - 1) * 8, grid_size) << "no workgroup lies wholly outside";
        EXPECT_GE(actual.z * 4, grid_size);
        EXPECT_LT((actual.z - 1) * 4, grid_size);
    }
}

}  // namespace
}  // namespace zeltra
