#include "base/fatal_console_reader.hpp"

#include <gtest/gtest.h>

namespace zeltra {
namespace {

struct StartCase {
    const char* start;
    ConsoleFacts console;
    bool waits;
};

class FatalConsoleStarts : public testing::TestWithParam<StartCase> {};

TEST_P(FatalConsoleStarts, WaitsOnlyWhereAPersonCanAnswer) {
    const auto& c = GetParam();
    EXPECT_EQ(reader_can_answer(c.console), c.waits) << c.start;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FatalConsoleStarts,
    testing::Values(
        // Its own console, shown, with the message on it: it would close with the program.
        StartCase{"double-click in Explorer", {1, true, true}, true},
        StartCase{"a launcher's CREATE_NEW_CONSOLE", {1, true, true}, true},
        // The terminal's console stays open after the program.
        StartCase{"cmd.exe or PowerShell", {2, true, true}, false},
        StartCase{"a terminal with a pipeline around the program", {3, true, true}, false},
        // No one can see the console, or the launcher reads standard error: it must end at once.
        StartCase{"CREATE_NO_WINDOW", {1, true, false}, false},
        StartCase{"a console started hidden", {1, true, false}, false},
        StartCase{"own console, standard error to a launcher's pipe", {1, false, true}, false},
        StartCase{"own console, standard error to a file", {1, false, true}, false},
        StartCase{"DETACHED_PROCESS or a GUI launcher's pipes", {0, false, false}, false},
        StartCase{"a terminal, standard error redirected", {2, false, true}, false}));

}  // namespace
}  // namespace zeltra
