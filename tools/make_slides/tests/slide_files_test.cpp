#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "make_slides/slide_content.hpp"
#include "make_slides/slide_files.hpp"

namespace zeltra::slides {
namespace {

const std::filesystem::path committed_slides = std::filesystem::path(ZELTRA_SOURCE_DIR) / "assets" / "slides";

std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

unsigned big_endian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    unsigned value = 0;
    for (int index = 0; index < count; ++index) value = value << 8 | bytes.at(at + index);
    return value;
}

std::vector<std::string> table_names() {
    std::vector<std::string> names;
    for (const SlideContent& slide : slide_table()) names.emplace_back(slide.file_name);
    return names;
}

TEST(SlideFiles, TableOrderIsTheByteOrderOfThePaths) {
    std::vector<std::string> names = table_names();
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names.front(), "0.png");
    EXPECT_EQ(names.back(), "22.jpg");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(SlideFiles, TheTitleIsAnRgbaPngWithoutInterlace) {
    const auto png = read_file(committed_slides / "0.png");
    ASSERT_GE(png.size(), 33u);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(big_endian(png, 16, 4), 1920u);
    EXPECT_EQ(big_endian(png, 20, 4), 1080u);
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // colour type: RGBA
    EXPECT_EQ(png[28], 0);  // no interlace
}

// The frame header's facts: which start-of-frame marker, precision, size and per-component
// sampling factors.
struct FrameHeader {
    unsigned marker = 0;
    unsigned precision = 0;
    unsigned height = 0;
    unsigned width = 0;
    std::vector<unsigned> sampling;
};

FrameHeader frame_header(const std::vector<std::uint8_t>& jpeg) {
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xff) {
        const unsigned marker = jpeg[at + 1];
        const bool start_of_frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (start_of_frame) {
            FrameHeader header{marker, jpeg.at(at + 4), big_endian(jpeg, at + 5, 2), big_endian(jpeg, at + 7, 2), {}};
            for (unsigned component = 0; component < jpeg.at(at + 9); ++component)
                header.sampling.push_back(jpeg.at(at + 11 + 3 * component));
            return header;
        }
        at += 2 + big_endian(jpeg, at + 2, 2);
    }
    return {};
}

TEST(SlideFiles, JpegsAreBaselineFullSizeWithoutSubsampling) {
    for (const std::string& name : table_names()) {
        if (name == "0.png") continue;
        SCOPED_TRACE(name);
        const FrameHeader header = frame_header(read_file(committed_slides / name));
        const bool greyscale = name >= "07.jpg" && name <= "15.jpg";
        EXPECT_EQ(header.marker, 0xc0u);  // baseline DCT
        EXPECT_EQ(header.precision, 8u);
        EXPECT_EQ(header.width, 1920u);
        EXPECT_EQ(header.height, 1080u);
        EXPECT_EQ(header.sampling, std::vector<unsigned>(greyscale ? 1 : 3, 0x11u));
    }
}

TEST(SlideFiles, CommittedSlidesAreWhatTheGeneratorMakesNow) {
    const auto directory = std::filesystem::path(testing::TempDir()) / "zeltra_slides";
    std::filesystem::create_directories(directory);
    const auto paths = write_slides(directory.string());
    ASSERT_EQ(paths.size(), 24u);
    for (const std::string& path : paths) {
        const auto name = std::filesystem::path(path).filename();
        SCOPED_TRACE(name.string());
        EXPECT_TRUE(read_file(path) == read_file(committed_slides / name)) << "regenerate with make_slides";
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace zeltra::slides
