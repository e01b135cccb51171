/*
 * Checks parse_filter and the filter it returns. The text is a comma-separated list of directives:
 * a bare level, a bare target, or target=level. The filter's allows decides, for each level and
 * target, whether a record is written. The table covers defaults, letter case, target scoping
 * through "::" and which directive wins. The second test feeds unreadable texts and requires an
 * error that quotes the bad part, with a filter that falls back to errors only.
 */
#include "base/log_filter.hpp"

#include <gtest/gtest.h>

namespace zeltra::log {
namespace {

// `written` is the result that allows must give for this level and target.
struct FilterCase {
    const char* filter;
    Level level;
    const char* target;
    bool written;
};

class LogFilterCases : public testing::TestWithParam<FilterCase> {};

TEST_P(LogFilterCases, DecidesWhatIsWritten) {
    const auto& c = GetParam();
    const auto parsed = parse_filter(c.filter);
    // Stops the row on a parse error, so allows is never judged on a fallback filter.
    ASSERT_EQ(parsed.error, "") << c.filter;
    EXPECT_EQ(parsed.filter.allows(c.level, c.target), c.written)
        << "filter \"" << c.filter << "\", level " << level_name(c.level) << ", target " << c.target;
}

// For example, with "zeltra_demo::demo=info" no directive covers "zeltra_demo" itself. Info is
// dropped there and Error is still written, as with no filter at all.
INSTANTIATE_TEST_SUITE_P(
    Table, LogFilterCases,
    testing::Values(
        // Nothing selected: errors only.
        FilterCase{"", Level::Error, "zeltra_demo", true}, FilterCase{"", Level::Info, "zeltra_demo", false},
        FilterCase{" , ", Level::Info, "zeltra_demo", false},
        // A bare level applies to every target, case does not matter.
        FilterCase{"info", Level::Info, "zeltra_demo", true}, FilterCase{"INFO", Level::Info, "other", true},
        FilterCase{"info", Level::Debug, "zeltra_demo", false}, FilterCase{"warn", Level::Info, "zeltra_demo", false},
        FilterCase{"off", Level::Error, "zeltra_demo", false},
        // A target covers itself and its "::" children, not names that merely start alike.
        FilterCase{"zeltra_demo::demo=info", Level::Info, "zeltra_demo::demo", true},
        FilterCase{"zeltra_demo::demo=info", Level::Info, "zeltra_demo", false},
        FilterCase{"zeltra_demo::demo=info", Level::Error, "zeltra_demo", true},
        FilterCase{"zeltra_demo=info", Level::Info, "zeltra_demo::demo", true},
        FilterCase{"zeltra_demo=info", Level::Info, "zeltra_demo_tools", false},
        // The most specific directive wins whatever the order.
        FilterCase{"error,zeltra_demo=info", Level::Info, "zeltra_demo", true},
        FilterCase{"error,zeltra_demo=info", Level::Info, "wgpu", false},
        FilterCase{"zeltra_demo::demo=off,zeltra_demo=info", Level::Info, "zeltra_demo::demo", false},
        FilterCase{"zeltra_demo=info,zeltra_demo::demo=off", Level::Info, "zeltra_demo", true},
        // A bare target allows everything for it.
        FilterCase{"zeltra_demo", Level::Trace, "zeltra_demo::demo", true}));

// Each named part is quoted in the error. For "a=info=b" that is everything after the first '=',
// and for "info,=info" it is the empty target.
TEST(LogFilter, UnreadableTextsSayWhatWasWrongAndKeepErrorsOnly) {
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"zeltra_demo=loud", "\"loud\""},
        {"info,=info", "\"\""},
        {"zeltra demo", "\"zeltra demo\""},
        {"a=info=b", "\"info=b\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_filter(c.text);
        EXPECT_NE(parsed.error.find(c.named), std::string::npos) << c.text << ": " << parsed.error;
        // The fallback drops the readable directives as well: in "info,=info", the leading "info"
        // no longer lets Warn through.
        EXPECT_TRUE(parsed.filter.allows(Level::Error, "zeltra_demo")) << c.text;
        EXPECT_FALSE(parsed.filter.allows(Level::Warn, "zeltra_demo")) << c.text;
    }
}

}  // namespace
}  // namespace zeltra::log
