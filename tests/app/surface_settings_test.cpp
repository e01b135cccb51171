#include "app/surface_settings.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zeltra {
namespace {

const std::vector<WGPUPresentMode> fifo_then_mailbox{WGPUPresentMode_Fifo, WGPUPresentMode_Mailbox};
const std::vector<WGPUCompositeAlphaMode> opaque{WGPUCompositeAlphaMode_Opaque};

TEST(SurfaceSettings, TakesTheFirstSrgbFormatElseTheFirstFormat) {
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
    const auto message = [](const auto& result) { return std::get<std::string>(result); };
    EXPECT_EQ(message(choose_surface_settings(none_format, none_present, none_alpha)),
              "the surface offers no texture format");
    EXPECT_EQ(message(choose_surface_settings(bgra, none_present, none_alpha)), "the surface offers no present mode");
    EXPECT_EQ(message(choose_surface_settings(bgra, fifo_then_mailbox, none_alpha)),
              "the surface offers no alpha mode");
}

TEST(SurfaceSettings, ZeroSidesBecomeOnePixel) {
    EXPECT_EQ(at_least_one_pixel({0, 0}).width, 1u);
    EXPECT_EQ(at_least_one_pixel({0, 0}).height, 1u);
    EXPECT_EQ(at_least_one_pixel({1920, 0}).width, 1920u);
    EXPECT_EQ(at_least_one_pixel({1920, 0}).height, 1u);
}

}  // namespace
}  // namespace zeltra
