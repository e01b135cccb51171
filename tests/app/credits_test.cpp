#include "app/credits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltra {
namespace {

// Each line is returned without its line feed. Text after the last line feed is dropped, and the
// expectation below then fails.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "the text must end with a line feed";
    return lines;
}

// Returns npos for an empty or all-space line, which is why only named lines are measured.
std::size_t indent_of(const std::string& line) { return line.find_first_not_of(' '); }

TEST(Credits, ElevenLinesOf224BytesWithTheirIndents) {
    EXPECT_EQ(CREDITS_TEXT.size(), 224u);
    const auto lines = lines_of(CREDITS_TEXT);
    ASSERT_EQ(lines.size(), 11u);
    // The title has thirteen spaces before it.
    EXPECT_EQ(lines[0], std::string(13, ' ') + "ZELTRA");
    for (const std::size_t empty : {1, 6, 10}) EXPECT_EQ(lines[empty], "") << "line " << empty;
    const struct {
        std::size_t line;
        std::size_t indent;
        const char* names;
    } indented[] = {{2, 8, "Morvek"}, {3, 7, "Faldera"}, {4, 6, "C++"}, {5, 0, "compose_music"},
                    {7, 6, "Windows"}, {8, 6, "macOS"},  {9, 5, "<3"}};
    for (const auto& c : indented) {
        EXPECT_EQ(indent_of(lines[c.line]), c.indent) << lines[c.line];
        EXPECT_NE(lines[c.line].find(c.names), std::string::npos) << lines[c.line];
    }
    EXPECT_NE(lines[3].find("2024"), std::string::npos);
    EXPECT_NE(lines[8].find("Linux"), std::string::npos);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index != 5) {
            EXPECT_LT(lines[index].size(), lines[5].size()) << "line 5 is the longest";
        }
    }
}

}  // namespace
}  // namespace zeltra
