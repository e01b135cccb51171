// No slide, shown alone or fading in from black, bears an effect's mark: the marks that tell
// the effects apart in the show's screenshots never fire on the pictures around them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/screen_look.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra {
namespace {

// The picture with each sample scaled by `brightness`, as a fade from black shows it.
headless::RgbImage rgb_of(const DecodedImage& decoded, double brightness) {
    headless::RgbImage image = headless::rgb_of_rgba(decoded.width, decoded.height, decoded.rgba);
    for (auto& sample : image.samples) sample = static_cast<std::uint8_t>(sample * brightness);
    return image;
}

TEST(ScreenLook, NoSlideAloneOrFadingInBearsAnEffectsMark) {
    const auto folder = std::filesystem::path(ZELTRA_SOURCE_DIR) / "assets" / "slides";
    int slides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const auto decoded = decode_image(bytes);
        ASSERT_TRUE(decoded.ok()) << entry.path();
        EXPECT_EQ(name_of(look_of(rgb_of(decoded.value(), 1.0))), name_of(ScreenLook::Slide)) << entry.path();
        for (const double brightness : {0.5, 0.25, 0.1}) {
            const auto look = look_of(rgb_of(decoded.value(), brightness));
            EXPECT_TRUE(look == ScreenLook::Slide || look == ScreenLook::Unlit)
                << entry.path() << " at " << brightness << " looks like " << name_of(look);
        }
        ++slides;
    }
    EXPECT_EQ(slides, 24);
}

// The stepped show's reference frames: the bolts on their slide, and the smoke lit by the beams
// on black as it rises and fills its volume.
TEST(ScreenLook, TellsTheEffectsInTheSteppedShowsFrames) {
    const auto folder = std::filesystem::path(ZELTRA_SOURCE_DIR) / "tests" / "capture" / "reference_frames";
    const std::pair<const char*, ScreenLook> frames[] = {
        {"000570.png", ScreenLook::Bolts}, {"001060.png", ScreenLook::Smoke}, {"001120.png", ScreenLook::Smoke},
        {"001260.png", ScreenLook::Smoke}, {"001400.png", ScreenLook::Smoke}};
    for (const auto& [file, expected] : frames) {
        std::ifstream stream(folder / file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        const auto decoded = decode_image(bytes);
        ASSERT_TRUE(decoded.ok()) << file;
        EXPECT_EQ(name_of(look_of(rgb_of(decoded.value(), 1.0))), name_of(expected)) << file;
    }
}

}  // namespace
}  // namespace zeltra
