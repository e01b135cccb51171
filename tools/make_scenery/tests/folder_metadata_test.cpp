/*
 * Tests the folder metadata encoder's byte layout: the header, big-endian names and positions,
 * two's-complement negatives and the refusal of non-ASCII names. Also checks that the committed
 * file matches the generator's output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "folder/folder_metadata.hpp"
#include "scenery_assets.hpp"

namespace zeltra::scenery {
namespace {

TEST(FolderMetadata, EncodesHeaderAndBigEndianRecords) {
    // Layout: a 4-byte magic, 16-bit version and record count, then per record a 16-bit name
    // length, the name in 16-bit big-endian units, the tag "Iloc" and two 32-bit positions.
    // place_icons_in_row puts icons 128 apart, starting at (64, 64).
    const std::vector<std::uint8_t> expected = {
        0xFE, 'Z', 'F', 'M', 0, 1, 0, 2,                     // magic, version 1, 2 records
        0, 2, 0, 'a', 0, 'b', 'I', 'l', 'o', 'c',           // "ab"
        0, 0, 0, 64, 0, 0, 0, 64,                            // at (64, 64)
        0, 1, 0, 'c', 'I', 'l', 'o', 'c',                    // "c"
        0, 0, 0, 192, 0, 0, 0, 64};                          // at (192, 64)
    EXPECT_EQ(encode_folder_metadata(place_icons_in_row({"ab", "c"})), expected);
}

TEST(FolderMetadata, NegativePositionsUseTwosComplement) {
    const auto bytes = encode_folder_metadata({{"x", -2, 1}});
    // The last 8 bytes are the final record's x and y.
    const std::vector<std::uint8_t> position(bytes.end() - 8, bytes.end());
    // -2 as a 32-bit two's complement number is FF FF FF FE.
    EXPECT_EQ(position, (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 1}));
}

TEST(FolderMetadataDeathTest, RefusesNamesThatAreNotAscii) {
    // The expected message is matched only as far as "caf", the part before the non-ASCII bytes.
    EXPECT_DEATH(encode_folder_metadata({{"caf\xC3\xA9", 0, 0}}), "folder entry name is not ASCII: caf");
}

TEST(FolderMetadata, CommittedAssetIsTheGeneratorsOutputAndNotText) {
    std::ifstream file(ZELTRA_SOURCE_DIR "/assets/.DS_Store", std::ios::binary);
    ASSERT_TRUE(file) << "assets/.DS_Store is missing";
    // The file is read byte for byte, with no newline translation.
    const std::vector<std::uint8_t> contents{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(contents, assets_folder_metadata()) << "regenerate the assets with make_scenery";
    // 0xFE can never start or continue a UTF-8 sequence.
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents[0], 0xFE);
}

}  // namespace
}  // namespace zeltra::scenery
