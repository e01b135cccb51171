/*
 * Checks the choices made before a WebGPU surface is configured. choose_surface_settings picks a
 * format, present mode and alpha mode from what the surface offers, or returns a message naming an
 * empty list. Two size helpers turn a reported size into the size used at start-up or on resize.
 */
#include "app/surface_settings.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zeltra {
namespace {

const std::vector<WGPUPresentMode> fifo_then_mailbox{WGPUPresentMode_Fifo, WGPUPresentMode_Mailbox};
const std::vector<WGPUCompositeAlphaMode> opaque{WGPUCompositeAlphaMode_Opaque};

TEST(SurfaceSettings, TakesTheFirstSrgbFormatElseTheFirstFormat) {
    // The last row shows that offered order decides among sRGB formats: RGBA8UnormSrgb, offered
    // before BGRA8UnormSrgb, wins even though a non-sRGB format comes first of all.
    const struct {
        std::vector<WGPUTextureFormat> offered;
        WGPUTextureFormat chosen;
    } cases[] = {
        {{WGPUTextureFormat_BGRA8Unorm, WGPUTextureFormat_BGRA8UnormSrgb}, WGPUTextureFormat_BGRA8UnormSrgb},
        {{WGPUTextureFormat_BGRA8Unorm}, WGPUTextureFormat_BGRA8Unorm},
        {{WGPUTextureFormat_RGBA16Float}, WGPUTextureFormat_RGBA16Float},
        {{WGPUTextureFormat_RGBA16Float, WGPUTextureFormat_RGBA8UnormSrgb, WGPUTextureFormat_BGRA8UnormSrgb},
         WGPUTextureFormat_RGBA8UnormSrgb},
    };
    for (const auto& c : cases) {
        const auto result = choose_surface_settings(c.offered, fifo_then_mailbox, opaque);
        ASSERT_TRUE(std::holds_alternative<SurfaceChoice>(result));
        const auto& choice = std::get<SurfaceChoice>(result);
        EXPECT_EQ(choice.format, c.chosen);
        EXPECT_EQ(choice.present_mode, WGPUPresentMode_Fifo);
        EXPECT_EQ(choice.alpha_mode, WGPUCompositeAlphaMode_Opaque);
    }
}

TEST(SurfaceSettings, EmptyListsStopStartUpInTheOrderFormatsPresentModesAlphaModes) {
    const std::vector<WGPUTextureFormat> none_format;
    const std::vector<WGPUPresentMode> none_present;
    const std::vector<WGPUCompositeAlphaMode> none_alpha;
    const std::vector<WGPUTextureFormat> bgra{WGPUTextureFormat_BGRA8Unorm};
    // std::get throws if the result holds a SurfaceChoice instead, which fails the test.
    const auto message = [](const auto& result) { return std::get<std::string>(result); };
    // Each call fills every list before the one under test, so each message shows the order of the
    // checks: with all three lists empty, the formats are reported.
    EXPECT_EQ(message(choose_surface_settings(none_format, none_present, none_alpha)),
              "the surface offers no texture format");
    EXPECT_EQ(message(choose_surface_settings(bgra, none_present, none_alpha)), "the surface offers no present mode");
    EXPECT_EQ(message(choose_surface_settings(bgra, fifo_then_mailbox, none_alpha)),
              "the surface offers no alpha mode");
}

TEST(SurfaceSettings, ZeroSidesBecomeOnePixelAtStartUpAndAreSkippedOnResize) {
    const struct {
        SurfaceSize reported;
        SurfaceSize at_start_up;
        bool resize_applies;
    } cases[] = {
        {{0, 0}, {1, 1}, false},
        {{1920, 0}, {1920, 1}, false},
        {{0, 1080}, {1, 1080}, false},
        {{2560, 1600}, {2560, 1600}, true},
        {{1, 1}, {1, 1}, true},
    };
    // at_least_one_pixel raises only a zero side, so 1920 x 0 becomes 1920 x 1.
    // resized_surface_size gives nothing when either side is zero, so such a resize is skipped,
    // while 1 x 1 still applies.
    for (const auto& c : cases) {
        const auto start_up = at_least_one_pixel(c.reported);
        EXPECT_EQ(start_up.width, c.at_start_up.width);
        EXPECT_EQ(start_up.height, c.at_start_up.height);
        const auto resized = resized_surface_size(c.reported);
        ASSERT_EQ(resized.has_value(), c.resize_applies) << c.reported.width << " x " << c.reported.height;
        if (resized) {
            EXPECT_EQ(resized->width, c.reported.width);
            EXPECT_EQ(resized->height, c.reported.height);
        }
    }
}

}  // namespace
}  // namespace zeltra
