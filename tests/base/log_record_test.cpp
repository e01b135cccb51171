/*
 * Pins the exact text format_record produces. It writes the UTC time in brackets, then the level
 * name padded to five characters, then the target and the message. Any further message lines
 * follow on their own lines, indented.
 */
#include "base/log_record.hpp"

#include <gtest/gtest.h>

namespace zeltra::log {
namespace {

constexpr std::time_t sample_time = 1'797'254'569;  // 2026-12-14T13:22:49Z

TEST(LogRecord, PlainRecordHasTheFixedLayout) {
    EXPECT_EQ(format_record(sample_time, Level::Info, "zeltra_demo", "hello world!", false),
              "[2026-12-14T13:22:49Z INFO  zeltra_demo] hello world!\n");
    EXPECT_EQ(format_record(sample_time, Level::Error, "zeltra_demo::demo", "x", false),
              "[2026-12-14T13:22:49Z ERROR zeltra_demo::demo] x\n");
}

TEST(LogRecord, FurtherLinesAreIndentedByFourSpaces) {
    EXPECT_EQ(format_record(sample_time, Level::Warn, "t", "one\ntwo\nthree", false),
              "[2026-12-14T13:22:49Z WARN  t] one\n    two\n    three\n");
}

TEST(LogRecord, ColourWrapsOnlyTheLevelNameAndKeepsThePadding) {
    // The two padding spaces after INFO sit outside the colour codes, so coloured and plain
    // records line up alike.
    EXPECT_EQ(format_record(sample_time, Level::Info, "t", "m", true),
              "[2026-12-14T13:22:49Z \x1b[32mINFO\x1b[0m  t] m\n");
}

}  // namespace
}  // namespace zeltra::log
