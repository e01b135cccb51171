/*
 * Tests quoted_name, which wraps a file name in double quotes and escapes quotes, backslashes and
 * control characters, and the vertex and index buffer labels built from it.
 */
#include "resources/quoted_name.hpp"

#include <gtest/gtest.h>

#include "resources/obj_model.hpp"

namespace zeltra {
namespace {

TEST(QuotedName, EscapesQuotesBackslashesAndControlCharacters) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"pewpew.obj", R"("pewpew.obj")"},
        {"", R"("")"},
        {R"(say "hi".obj)", R"("say \"hi\".obj")"},
        {R"(models\ship.obj)", R"("models\\ship.obj")"},
        {"tab\there\nline\r", R"("tab\there\nline\r")"},
        {std::string_view("nul\0bell\x07", 9), R"("nul\0bell\u{7}")"},
        {"caf\xC3\xA9.obj", "\"caf\xC3\xA9.obj\""},
    };
    for (const auto& [name, quoted] : cases) EXPECT_EQ(quoted_name(name), quoted);
}

TEST(QuotedName, BufferLabelsNameTheFileQuoted) {
    EXPECT_EQ(vertex_buffer_label("pewpew.obj"), "\"pewpew.obj\" Vertex Buffer");
    EXPECT_EQ(index_buffer_label("pewpew.obj"), "\"pewpew.obj\" Index Buffer");
}

}  // namespace
}  // namespace zeltra
