/*
 * Checks that the table's order is the byte order of its file names. It also regenerates all 24
 * slides into a temporary directory and requires each file to match the committed asset of the
 * same name byte for byte. Any change to drawing, fonts or encoders therefore fails the second
 * test until the assets are regenerated.
 */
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

// Where the committed slides sit, under the source tree named by ZELTRA_SOURCE_DIR.
const std::filesystem::path committed_slides = std::filesystem::path(ZELTRA_SOURCE_DIR) / "assets" / "slides";

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so the
// comparison fails instead of throwing.
std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
    // std::string compares byte by byte, the same order the test's name refers to.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// The committed files' formats are checked where the program embeds them (asset_facts_tests);
// this ties them to the generator.
TEST(SlideFiles, CommittedSlidesAreWhatTheGeneratorMakesNow) {
    const auto directory = std::filesystem::path(testing::TempDir()) / "zeltra_slides";
    // write_slides requires its directory to exist already, so the directory is created first.
    std::filesystem::create_directories(directory);
    const auto paths = write_slides(directory.string());
    ASSERT_EQ(paths.size(), 24u);
    for (const std::string& path : paths) {
        const auto name = std::filesystem::path(path).filename();
        // Puts the file name into any failure message from this iteration.
        SCOPED_TRACE(name.string());
        EXPECT_TRUE(read_file(path) == read_file(committed_slides / name)) << "regenerate with make_slides";
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace zeltra::slides
