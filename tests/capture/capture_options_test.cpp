// The capture's command line: what it accepts, and each wrong option named in its error.
#include "capture/capture_options.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace zeltra::capture {
namespace {

// Lets each case pass a brace list of literals as the arguments.
std::variant<CaptureOptions, OptionError> parse(std::vector<std::string_view> arguments) {
    return parse_options(arguments);
}

// Only --out is required. The rest default to 60 steps a second, every step written, no span ends
// and no video.
TEST(CaptureOptions, DefaultsAndEveryOptionTaken) {
    const auto defaults = parse({"--out", "frames"});
    ASSERT_TRUE(std::holds_alternative<CaptureOptions>(defaults));
    const auto& plain = std::get<CaptureOptions>(defaults);
    EXPECT_EQ(plain.out, "frames");
    EXPECT_FALSE(plain.from_seconds || plain.to_seconds || plain.video);
    EXPECT_EQ(plain.steps_per_second, 60u);
    EXPECT_EQ(plain.every, 1u);

    // Options are taken in any order, and --out may come last.
    const auto all = parse({"--fps", "240", "--to", "12.5", "--from", "2", "--every", "30", "--video", "show.mp4",
                            "--out", "f"});
    ASSERT_TRUE(std::holds_alternative<CaptureOptions>(all));
    const auto& given = std::get<CaptureOptions>(all);
    EXPECT_EQ(given.steps_per_second, 240u);
    EXPECT_EQ(given.from_seconds, 2.0);
    EXPECT_EQ(given.to_seconds, 12.5);
    EXPECT_EQ(given.every, 30u);
    EXPECT_EQ(given.video, "show.mp4");
}

// Each message is compared only up to its expected length, so the error text may go on after the
// named part.
TEST(CaptureOptions, EachBadOptionIsNamedInItsError) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view message;
    };
    const Case cases[] = {
        {{"--out", "f", "--speed", "2"}, "unknown option --speed"},
        {{"f"}, "unknown option f"},
        {{}, "--out DIR is required"},
        {{"--fps", "30"}, "--out DIR is required"},
        {{"--out"}, "--out needs a value"},
        {{"--out", ""}, "--out : not a folder"},
        {{"--out", "f", "--fps", "0"}, "--fps 0: not a whole number from 1 to 240"},
        {{"--out", "f", "--fps", "241"}, "--fps 241: not a whole number from 1 to 240"},
        {{"--out", "f", "--fps", "-5"}, "--fps -5: not a whole number"},
        {{"--out", "f", "--fps", "3.5"}, "--fps 3.5: not a whole number"},
        {{"--out", "f", "--every", "0"}, "--every 0: not a whole number"},
        {{"--out", "f", "--from", "-1"}, "--from -1: not a number of seconds, 0 or more"},
        {{"--out", "f", "--to", "ten"}, "--to ten: not a number of seconds"},
        {{"--out", "f", "--to", "nan"}, "--to nan: not a number of seconds"},
        {{"--out", "f", "--from", "5", "--to", "4.5"}, "--to 4.5 is before --from 5"},
        {{"--out", "f", "--video", "show.avi"}, "--video show.avi: not a file name ending in .mp4"},
        {{"--out", "f", "--video"}, "--video needs a value"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto parsed = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<OptionError>(parsed)) << message;
        EXPECT_EQ(std::get<OptionError>(parsed).message.substr(0, message.size()), message);
    }
}

// check_machine returns no error when the machine can run the options. Its second argument is a
// ':'-separated list of folders in which ffmpeg is looked for.
TEST(CaptureOptions, TheMachineMustOfferAWritableFolderAndFfmpegForAVideo) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "capture_options_test";
    // Clears any earlier run, so the folder has to be made by check_machine itself.
    std::filesystem::remove_all(folder);
    CaptureOptions options;
    options.out = (folder / "new" / "frames").string();
    EXPECT_FALSE(check_machine(options, ""));
    EXPECT_TRUE(std::filesystem::is_directory(options.out)) << "made as asked";

    const auto file = folder / "a file";
    std::ofstream(file) << "x";
    // A path under a regular file can never become a folder.
    options.out = (file / "frames").string();
    const auto not_a_folder = check_machine(options, "");
    ASSERT_TRUE(not_a_folder);
    EXPECT_EQ(not_a_folder->message, "--out " + options.out + ": cannot make or write that folder");

    options.out = folder.string();
    options.video = "show.mp4";
    // Neither folder holds ffmpeg yet, because bin is only created further down.
    const auto no_ffmpeg = check_machine(options, (folder / "bin").string() + ":/nonexistent");
    ASSERT_TRUE(no_ffmpeg);
    EXPECT_EQ(no_ffmpeg->message, "--video show.mp4: ffmpeg is not installed (apt-get install ffmpeg)");

    std::filesystem::create_directories(folder / "bin");
    // An empty file named ffmpeg is enough. Putting it in the second folder of the list shows that
    // each folder is searched, not only the first.
    std::ofstream(folder / "bin" / "ffmpeg") << "";
    EXPECT_FALSE(check_machine(options, "/nonexistent:" + (folder / "bin").string()));
}

}  // namespace
}  // namespace zeltra::capture
