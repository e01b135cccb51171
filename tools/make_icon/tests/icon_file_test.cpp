/*
 * Checks the generated icon file two ways. The first test walks the directory as a reader would,
 * confirming each entry points at a PNG whose header matches the entry's size and that the images
 * lie back to back with nothing after them. The second test requires the icon file stored in the
 * source tree to match what the generator makes now, byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "make_icon/icon_file.hpp"

namespace zeltra::icon {
namespace {

const std::filesystem::path committed_icon = std::filesystem::path(ZELTRA_SOURCE_DIR) / "src" / "app" / "zeltra_demo.ico";

std::uint32_t little_endian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // Builds the value from the highest byte down: bytes 0x20, 0x00 read as 32.
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
    return value;
}

std::uint32_t big_endian_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | bytes.at(at + i);
    return value;
}

// Read the way Windows reads it: each directory entry's size and bytes, and the PNG they lead to.
TEST(IconFile, EachEntryLeadsToAPngOfItsSize) {
    const std::vector<std::uint8_t> file = program_icon_file();
    ASSERT_GE(file.size(), 6u);
    EXPECT_EQ(little_endian(file, 0, 2), 0u);
    EXPECT_EQ(little_endian(file, 2, 2), 1u) << "an icon";
    const std::uint32_t count = little_endian(file, 4, 2);
    std::vector<std::uint32_t> sizes;
    std::size_t expected_offset = 6 + 16 * count;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        const std::size_t at = 6 + 16 * entry;
        // A width byte of 0 stands for 256 pixels.
        const std::uint32_t size = file.at(at) == 0 ? 256 : file.at(at);
        SCOPED_TRACE(testing::Message() << "entry " << entry << ", " << size << " pixels");
        sizes.push_back(size);
        EXPECT_EQ(file.at(at + 1), file.at(at)) << "square";
        EXPECT_EQ(little_endian(file, at + 6, 2), 32u) << "bits per pixel";
        const std::uint32_t length = little_endian(file, at + 8, 4);
        const std::uint32_t offset = little_endian(file, at + 12, 4);
        // Each image must start exactly where the previous one ended, beginning right after the
        // directory.
        EXPECT_EQ(offset, expected_offset) << "images follow each other";
        expected_offset = offset + length;
        ASSERT_LE(std::size_t{offset} + length, file.size());
        const std::vector<std::uint8_t> png(file.begin() + offset, file.begin() + offset + length);
        const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // 33 bytes covers the 8-byte signature and the whole first chunk (4 length, 4 type, 13
        // data, 4 CRC). Width sits at 16, height at 20, and the colour type at 25, where 6 means
        // RGBA.
        ASSERT_GE(png.size(), 33u);
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
        EXPECT_EQ(big_endian_u32(png, 16), size) << "PNG width";
        EXPECT_EQ(big_endian_u32(png, 20), size) << "PNG height";
        EXPECT_EQ(png.at(25), 6) << "RGBA";
    }
    EXPECT_EQ(expected_offset, file.size()) << "nothing after the last image";
    EXPECT_EQ(sizes, (std::vector<std::uint32_t>{256, 64, 48, 32, 24, 16}));
}

TEST(IconFile, CommittedIconIsWhatTheGeneratorMakesNow) {
    std::ifstream stream(committed_icon, std::ios::binary);
    const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // The comparison is of whole byte vectors, so any change in drawing or encoding fails this
    // test until the stored file is regenerated.
    EXPECT_TRUE(committed == program_icon_file()) << "regenerate " << committed_icon << " with make_icon";
}

}  // namespace
}  // namespace zeltra::icon
