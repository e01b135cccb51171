// The embedded slides loaded as textures on a real device, with their log lines.
#include "demo/scenes/load_slide.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "resources/embedded_dir.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra {
namespace {

// The log level and style are read from these variables, so they are set and the log is
// reinitialised before stderr is captured. Without colour codes the lines can be matched as plain
// text.
void log_info_without_colour() {
    setenv("ZELTRA_LOG", "info", 1);
    setenv("ZELTRA_LOG_STYLE", "never", 1);
    log::init_from_environment();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LoadSlide, EverySlideLoadsInStoredOrderWithOneLogLineEach) {
    log_info_without_colour();
    const auto& gpu = test::gpu_context();
    const auto* slides = find_dir("slides");
    ASSERT_NE(slides, nullptr);

    // Capture starts here, so every log line printed by load_slide is collected.
    testing::internal::CaptureStderr();
    std::vector<TextureBundle> loaded;
    for (const auto& entry : slides->entries) {
        // load_slide returns an empty optional for an entry it skips. So loaded[index] lines up
        // with entries[index] only if nothing is skipped, which the two counts of 24 below
        // confirm.
        if (auto bundle = load_slide(gpu.device.get(), gpu.queue.get(), WGPUTextureFormat_BGRA8Unorm, entry)) {
            loaded.push_back(std::move(*bundle));
        }
    }
    const auto log_lines = lines_of(testing::internal::GetCapturedStderr());

    // One texture and one log line per slide.
    ASSERT_EQ(loaded.size(), 24u);
    ASSERT_EQ(log_lines.size(), 24u);
    for (std::size_t index = 0; index < loaded.size(); ++index) {
        const auto path = std::string(slides->entries[index].path);
        // Line i must name entry i's path, so the log follows the stored order of the entries.
        EXPECT_TRUE(log_lines[index].ends_with(" zeltra_demo::demo] loading " + path)) << log_lines[index];
        EXPECT_NE(log_lines[index].find(" INFO  "), std::string::npos) << log_lines[index];
        const auto& texture = loaded[index].texture;
        EXPECT_EQ(wgpuTextureGetWidth(texture.get()), 1920u) << path;
        EXPECT_EQ(wgpuTextureGetHeight(texture.get()), 1080u) << path;
        EXPECT_EQ(wgpuTextureGetFormat(texture.get()), WGPUTextureFormat_BGRA8Unorm) << path;
    }
    EXPECT_TRUE(log_lines.front().ends_with("loading slides/0.png"));
    EXPECT_TRUE(log_lines.back().ends_with("loading slides/22.jpg"));

    // A grey slide arrives with equal blue, green and red bytes, exactly as decoded.
    const auto grey = decode_image(slides->entries[8].contents);
    ASSERT_TRUE(grey.ok());
    const auto texels = test::read_texture(gpu, loaded[8].texture.get());
    ASSERT_EQ(texels.size(), grey.value().rgba.size());
    std::size_t mismatches = 0;
    // The red byte stands for the grey level l. With red, green and blue equal, the BGRA byte
    // order makes no difference. Mismatches are counted rather than asserted per texel, since a
    // 1920 x 1080 slide has 2,073,600 texels.
    for (std::size_t at = 0; at < texels.size(); at += 4) {
        const auto l = grey.value().rgba[at];
        const std::byte expected[] = {std::byte{l}, std::byte{l}, std::byte{l}, std::byte{255}};
        mismatches += !std::equal(expected, expected + 4, texels.begin() + static_cast<std::ptrdiff_t>(at));
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(LoadSlide, DirectoryEntryGivesNothingAndLogsNothing) {
    log_info_without_colour();
    // A directory entry with no contents.
    const EmbeddedEntry directory{EntryKind::Directory, "slides/extra", {}, {}};
    testing::internal::CaptureStderr();
    // A null device: a directory must not reach the GPU at all.
    EXPECT_FALSE(load_slide(nullptr, nullptr, WGPUTextureFormat_BGRA8Unorm, directory).has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LoadSlideDeathTest, UndecodableSlideStopsWithTheDecodersError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Eight bytes the decoder cannot read. The expected error text comes from decode_image in the
    // test process, and the dying process must print it followed by the source location.
    static const std::uint8_t garbage[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    const EmbeddedEntry entry{EntryKind::File, "slides/broken.gif", garbage, {}};
    const auto decoder_error = decode_image(entry.contents).error();
    EXPECT_EXIT((void)load_slide(nullptr, nullptr, WGPUTextureFormat_BGRA8Unorm, entry), testing::ExitedWithCode(1),
                "fatal error: " + decoder_error + "\n    at src/demo/scenes/load_slide.cpp");
}

}  // namespace
}  // namespace zeltra
