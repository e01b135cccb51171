// zeltra_capture as a user runs it: bad options stop it before any work, and the same options
// give the same files byte for byte however the machine runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/child_process.hpp"

namespace zeltra::capture {
namespace {

namespace fs = std::filesystem;

const std::string CAPTURE = ZELTRA_CAPTURE;

struct CaptureRun {
    int status;
    std::string errors;
};

CaptureRun run_capture(const fs::path& folder, std::vector<std::string> options,
                std::vector<std::string> environment_changes = {}, std::vector<std::string> prefix = {}) {
    fs::create_directories(folder);
    const std::string errors = (folder / "stderr.txt").string();
    prefix.push_back(CAPTURE);
    prefix.insert(prefix.end(), options.begin(), options.end());
    headless::ChildProcess process({.arguments = prefix,
                                    .environment_changes = std::move(environment_changes),
                                    .stdout_path = "/dev/null",
                                    .stderr_path = errors,
                                    .inherited_descriptors = {}});
    const auto status = process.wait_for_exit(std::chrono::minutes(10));
    return {status.value_or(-1), headless::read_file(errors)};
}

fs::path fresh_folder(const std::string& name) {
    const fs::path folder = fs::path(testing::TempDir()) / "capture_program_test" / name;
    fs::remove_all(folder);
    return folder;
}

TEST(CaptureProgram, BadOptionsStopWithStatus2NamingTheOptionBeforeAnyWork) {
    const fs::path folder = fresh_folder("bad");
    const std::string out = (folder / "out").string();
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "x";
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> environment;
        std::string message;
    };
    const Case cases[] = {
        {{"--out", out, "--frames", "3"}, {}, "zeltra_capture: unknown option --frames\n"},
        {{"--fps", "30"}, {}, "zeltra_capture: --out DIR is required\n"},
        {{"--out", out, "--fps", "0"}, {}, "zeltra_capture: --fps 0: not a whole number from 1 to 240\n"},
        {{"--out", out, "--fps", "241"}, {}, "zeltra_capture: --fps 241: not a whole number from 1 to 240\n"},
        {{"--out", out, "--from", "10", "--to", "9"}, {}, "zeltra_capture: --to 9 is before --from 10\n"},
        {{"--out", (folder / "file" / "out").string()}, {},
         "zeltra_capture: --out " + (folder / "file" / "out").string() + ": cannot make or write that folder\n"},
        {{"--out", out, "--video", "show.mp4"}, {"PATH=" + (folder / "no-bin").string()},
         "zeltra_capture: --video show.mp4: ffmpeg is not installed (apt-get install ffmpeg)\n"},
    };
    for (const auto& [options, environment, message] : cases) {
        const CaptureRun run = run_capture(folder, options, environment);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.errors.substr(0, run.errors.find('\n') + 1), message);
        EXPECT_NE(run.errors.find("usage: zeltra_capture --out DIR"), std::string::npos);
        EXPECT_FALSE(fs::exists(fs::path(out) / "frames.tsv")) << message;
    }
}

// Every file of the folder but the run's own error output.
std::vector<std::pair<std::string, std::string>> files_of(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "stderr.txt") files.emplace_back(name, headless::read_file(entry.path().string()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(CaptureProgram, TheSameOptionsGiveTheSameFilesOnOneCoreOrMany) {
    // The discs: a generator, a spin by the show's time and a flight by the frame time.
    const std::vector<std::string> options = {"--from", "40", "--to", "40.4", "--fps", "10", "--every", "2"};
    const fs::path many = fresh_folder("many");
    const fs::path one = fresh_folder("one");
    auto with_out = [&](const fs::path& folder) {
        auto all = options;
        all.insert(all.end(), {"--out", folder.string()});
        return all;
    };
    ASSERT_EQ(run_capture(many, with_out(many)).status, 0);
    const CaptureRun slow = run_capture(one, with_out(one), {}, {"taskset", "-c", "0"});
    ASSERT_EQ(slow.status, 0) << slow.errors;
    EXPECT_NE(slow.errors.find("step 405 of 405, 3 frames written"), std::string::npos) << slow.errors;

    const auto files = files_of(many);
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.first);
    EXPECT_EQ(names, (std::vector<std::string>{"000400.png", "000402.png", "000404.png", "frames.tsv", "music.wav"}));
    EXPECT_EQ(files[3].second,
              "step\tmusic_seconds\torder\trow\ttimeline_row\n"
              "400\t40.000000\t5\t0\t11\n"
              "402\t40.200000\t5\t2\t11\n"
              "404\t40.400000\t5\t5\t11\n");
    EXPECT_EQ(files[4].second.size(), 44u + 5 * 4800 * 2 * 4) << "five steps of 48 kHz stereo floats";
    EXPECT_NE(files[0].second, files[1].second) << "the discs move";
    EXPECT_TRUE(files == files_of(one)) << "a file differs between the runs";
}

TEST(CaptureProgram, AFramesTableThatCannotBeWrittenEndsItWithAnError) {
    // A full disk, as /dev/full plays one.
    const fs::path folder = fresh_folder("full");
    fs::create_directories(folder);
    fs::create_symlink("/dev/full", folder / "frames.tsv");
    const CaptureRun run = run_capture(folder, {"--out", folder.string(), "--to", "0.1", "--fps", "10"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("fatal error: cannot write " + (folder / "frames.tsv").string()), std::string::npos)
        << run.errors;
}

TEST(CaptureProgram, AVideoHoldsTheWrittenFramesWithTheirMusic) {
    const fs::path folder = fresh_folder("video");
    const std::string video = (folder / "show.mp4").string();
    ASSERT_EQ(run_capture(folder, {"--out", folder.string(), "--to", "2", "--fps", "10", "--every", "5", "--video", video})
                  .status,
              0);
    int status = -1;
    const std::string streams = headless::run_and_capture(
        {"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height,nb_frames", "-of", "csv=p=0", video},
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(streams.find("h264,1920,1080,5"), std::string::npos) << streams;
    EXPECT_NE(streams.find("aac"), std::string::npos) << streams;
}

}  // namespace
}  // namespace zeltra::capture
