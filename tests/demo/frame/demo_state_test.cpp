// The whole demo state on a real device: what construction creates, what a scene switch
// copies, what a blank frame clears and where each scene kind's passes draw. The music player
// exists but nothing plays it, so the position stays at the start of the song.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <thread>

#include "demo/frame/demo_state.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/frame/scene_passes.hpp"
#include "demo/frame/update_demo.hpp"
#include "demo/scenes/bolt_scene.hpp"
#include "demo/timeline/scene_switch.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"
#include "support/silent_music.hpp"

namespace zeltra {
namespace {

constexpr WGPUTextureFormat SURFACE_FORMAT = WGPUTextureFormat_BGRA8UnormSrgb;

// At 60 steps a second one step is 1/60 s; the bolt test expects its times in these units.
constexpr std::uint32_t STEPS_PER_SECOND = 60;

// One clock serves the whole file: every demo built here reads time from it, and it moves only
// when a test calls advance.
SteppedClock stepped_clock(STEPS_PER_SECOND);

std::unique_ptr<DemoState> build(WGPUTextureFormat surface_format) {
    const auto& gpu = test::gpu_context();
    return std::make_unique<DemoState>(build_demo_state(gpu.device.get(), gpu.queue.get(), surface_format,
                                                        test::silent_music(), stepped_clock.source()));
}

// One demo serves the suite, and tests change its scene fields in turn, so each test first sets
// the fields its result depends on, mostly through set_row.
class DemoStateTest : public testing::Test {
protected:
    static void SetUpTestSuite() { demo_ = build(SURFACE_FORMAT).release(); }
    static void TearDownTestSuite() { delete demo_; }
    static DemoState& demo() { return *demo_; }

    static std::vector<test::Rgba> read(const TextureBundle& bundle) { return test::read_rgba(bundle.texture.get()); }

    // One frame's encoder, submitted and waited for.
    template <typename Record>
    static void run_frame(Record record) {
        gpu::CommandEncoder encoder = test::make_encoder();
        record(encoder.get());
        // Waiting for the submission lets the readbacks that follow see what the frame wrote.
        test::submit_and_wait(test::gpu_context(), std::move(encoder));
    }

    // Puts the demo on a timeline row as if it had just switched to it; next_start is where the
    // following row begins, the position at which advance_timeline moves on.
    static void set_row(std::uint32_t row) {
        const TimelineEntry& entry = SCENE_TIMELINE[row];
        demo().scene_index = row;
        demo().scene_kind = entry.kind;
        demo().scene_param = entry.param;
        demo().transition_style = entry.transition_style;
        demo().transition_length = entry.transition_length;
        demo().next_start = start_after(row);
    }

private:
    static DemoState* demo_;
};

DemoState* DemoStateTest::demo_ = nullptr;

TEST_F(DemoStateTest, HoldsEverySlideTheModelAndTargetsOfTheRenderSize) {
    // There are 24 slides, indices 0 to 23; the last test uses 24 as the first index without a
    // slide.
    EXPECT_EQ(demo().slide_textures.size(), 24u);
    EXPECT_EQ(demo().slide_bind_groups.size(), 24u);
    ASSERT_EQ(demo().obj_model.meshes.size(), 1u);
    EXPECT_EQ(demo().obj_model.meshes[0].num_elements, 3648u);
    EXPECT_TRUE(demo().obj_model.materials.empty());
    for (const TextureBundle* target : {&demo().previous_scene_texture, &demo().composite_target,
                                        &demo().model_target, &demo().effect_target}) {
        EXPECT_EQ(wgpuTextureGetWidth(target->texture.get()), RENDER_WIDTH);
        EXPECT_EQ(wgpuTextureGetHeight(target->texture.get()), RENDER_HEIGHT);
        EXPECT_EQ(wgpuTextureGetFormat(target->texture.get()), SURFACE_FORMAT);
    }
    // These are WebGPU usage bits: 0x17 is copy source, copy destination, texture binding and
    // render attachment; the effect target's 0x15 lacks copy destination.
    EXPECT_EQ(wgpuTextureGetUsage(demo().composite_target.texture.get()), 0x17u);
    EXPECT_EQ(wgpuTextureGetUsage(demo().effect_target.texture.get()), 0x15u);
}

TEST_F(DemoStateTest, BuffersHaveTheSizesAndUsesTheFramesWriteIntoWholly) {
    struct Expected {
        const gpu::Buffer* buffer;
        std::uint64_t size;
        WGPUBufferUsage usage;
    };
    // These are buffer usage bits: 0x28 is vertex and copy destination, 0x48 is uniform and copy
    // destination, and the quad's 0x20 and 0x10 are vertex and index alone. The camera's 64 bytes
    // are one 4 by 4 float matrix.
    const Expected buffers[] = {
        {&demo().instance_buffer, 228, 0x28},          {&demo().cd_instance_buffer, 22876, 0x28},
        {&demo().starwars_instance_buffer, 15200, 0x28}, {&demo().quad.vertex_buffer, 128, 0x20},
        {&demo().quad.index_buffer, 24, 0x10},         {&demo().camera_buffer, 64, 0x48},
        {&demo().background_params_buffer, 20, 0x48},  {&demo().final_pass_params_buffer, 20, 0x48},
    };
    for (const auto& expected : buffers) {
        EXPECT_EQ(wgpuBufferGetSize(expected.buffer->get()), expected.size);
        EXPECT_EQ(wgpuBufferGetUsage(expected.buffer->get()), expected.usage);
    }
    EXPECT_EQ(demo().final_pass_params.x2, 0.005f);
    EXPECT_EQ(demo().scene_kind, SceneKind::Blank);
    // A new demo shows a blank row and first switches at order 0, row 24.
    EXPECT_EQ(demo().next_start, (TimelinePosition{0, 24}));
}

TEST_F(DemoStateTest, LeavingASlideCopiesThatSlideByteForByte) {
    set_row(9);  // slide 7, next the discs at (3, 45)
    run_frame([](WGPUCommandEncoder encoder) { advance_timeline(demo(), {3, 45}, encoder); });
    EXPECT_EQ(demo().scene_index, 10u);
    EXPECT_EQ(demo().scene_kind, SceneKind::Cd);
    EXPECT_EQ(demo().scene_param, 8u);
    EXPECT_EQ(demo().next_start, (TimelinePosition{4, 48}));
    // The row left was a slide, so the switch copies that slide's texture, here slide 7, into
    // previous_scene_texture.
    EXPECT_TRUE(read(demo().previous_scene_texture) == read(demo().slide_textures[7]));
}

TEST_F(DemoStateTest, ABlankFrameZeroesTheCompositeWhichTheNextSwitchCopies) {
    set_row(1);
    // Forcing the blank kind makes update_demo clear the composite; the all-zero texels include
    // alpha.
    demo().scene_kind = SceneKind::Blank;
    run_frame([](WGPUCommandEncoder encoder) { update_demo(demo(), test::gpu_context().queue.get(), encoder); });
    const auto composite = read(demo().composite_target);
    EXPECT_TRUE(std::all_of(composite.begin(), composite.end(), [](const test::Rgba& t) { return t == test::Rgba{}; }));

    // Row 1's next_start has been reached at (1, 22), so this switch copies the cleared composite.
    run_frame([](WGPUCommandEncoder encoder) { advance_timeline(demo(), {1, 22}, encoder); });
    EXPECT_EQ(demo().scene_index, 2u);
    EXPECT_TRUE(read(demo().previous_scene_texture) == composite);
}

TEST_F(DemoStateTest, OnlyOneRowAFrameAfterAStall) {
    // The position is far past several row starts, as after a long stall. Each call still moves
    // only one row, through 21, 22 and 23, and stops at 23 because row 24 begins after (15, 40).
    set_row(20);
    for (const std::uint32_t expected : {21u, 22u, 23u}) {
        run_frame([](WGPUCommandEncoder encoder) { advance_timeline(demo(), {15, 40}, encoder); });
        EXPECT_EQ(demo().scene_index, expected);
    }
    run_frame([](WGPUCommandEncoder encoder) { advance_timeline(demo(), {15, 40}, encoder); });
    EXPECT_EQ(demo().scene_index, 23u) << "row 24 starts at (16, 0)";
}

TEST_F(DemoStateTest, OnTheSteppedClockEachUpdateMovesTheShowByOneStepHoweverLongItTook) {
    set_row(13);  // the bolts
    demo().scene_start = stepped_clock.now();
    auto expected_bolts = demo().starwars_instances;
    Xoshiro256PlusPlus expected_rng = demo().rng;
    // A 30 ms pause is longer than a 1/60 s step, but on the stepped clock it changes nothing:
    // both frames advance the same 1/60 s.
    for (const auto pause : {std::chrono::milliseconds(0), std::chrono::milliseconds(30)}) {
        std::this_thread::sleep_for(pause);
        stepped_clock.advance();
        run_frame([](WGPUCommandEncoder encoder) { update_demo(demo(), test::gpu_context().queue.get(), encoder); });
        // The expected bolts run the same stepping on copies of the starting instances and
        // generator, so positions and generator state must match exactly.
        step_bolts(expected_bolts, expected_rng, 1.0f / STEPS_PER_SECOND);
    }
    for (std::size_t i = 0; i < expected_bolts.size(); ++i) {
        EXPECT_EQ(demo().starwars_instances[i].position, expected_bolts[i].position) << "bolt " << i;
    }
    EXPECT_TRUE(demo().rng == expected_rng);
    // Two steps into the scene and into the show (the clock first moved in this test).
    EXPECT_FLOAT_EQ(demo().final_pass_params.transition, 2.0f / STEPS_PER_SECOND);
    EXPECT_FLOAT_EQ(demo().background_params.time, 2.0f / STEPS_PER_SECOND);
}

TEST_F(DemoStateTest, ASlideIndexWithoutASlideStopsBeforeAnyPassNamingIt) {
    demo().scene_kind = SceneKind::Slide;
    demo().scene_param = 24;
    const TextureBundle surface = test::make_target(4, 4, SURFACE_FORMAT);
    // The depth view and final pipeline passed are null, so the frame must end on the index check,
    // with exit code 1 and this message, before any pass uses them.
    EXPECT_EXIT(run_frame([&](WGPUCommandEncoder encoder) {
                    record_scene_passes(demo(), surface.view.get(), nullptr, nullptr, encoder);
                }),
                testing::ExitedWithCode(1), "index out of range: slide 24");
}

}  // namespace
}  // namespace zeltra
