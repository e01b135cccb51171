// zeltra_capture as a user runs it: bad options stop it before any work, the same options
// give the same files byte for byte however the machine runs it, the WAV holds the span's
// music, and the video its frames and sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "audio/xm_module.hpp"
#include "audio/xm_player.hpp"
#include "capture/capture_files.hpp"
#include "headless/child_process.hpp"
#include "resources/embedded_dir.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra::capture {
namespace {

namespace fs = std::filesystem;

// The path of the program under test, given when the test is built.
const std::string CAPTURE = ZELTRA_CAPTURE;

// `status` is -1 when the program has not exited within the wait.
struct CaptureRun {
    int status;
    std::string errors;
};

// `prefix` runs the program under another command, such as taskset. Standard output is discarded,
// and standard error is kept in the folder and read back after the exit.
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

// Only removes leftovers; run_capture creates the folder.
fs::path fresh_folder(const std::string& name) {
    const fs::path folder = fs::path(testing::TempDir()) / "capture_program_test" / name;
    fs::remove_all(folder);
    return folder;
}

std::span<const std::uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads the bytes as floats in host byte order, dropping any trailing partial float.
std::vector<float> floats_of(std::string_view bytes) {
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

double root_mean_square(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double{sample} * sample;
    // An empty list gives 0 rather than dividing by zero.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The embedded music as a fresh player renders it at 48 kHz: `frames` stereo frames from
// `first_frame` on, left and right in turn.
std::vector<float> music_from(std::uint64_t first_frame, std::uint64_t frames) {
    // A fresh player starts at the music's beginning. Since each frame is two samples, the first
    // 2·first_frame samples are rendered and thrown away.
    XmPlayer player(parse_xm(find_file("music.xm")->contents).value_or_stop(), 48000.0f);
    std::vector<float> samples;
    for (std::uint64_t i = 0; i < 2 * (first_frame + frames); ++i) {
        const float sample = player.next_sample().value();
        if (i >= 2 * first_frame) samples.push_back(sample);
    }
    return samples;
}

// 48 kHz stereo floats, and exactly the music from `first_step` at 10 steps a second.
void expect_music_of_span(const std::string& wav, std::uint64_t first_step, std::uint64_t steps) {
    // The standard 44-byte WAV header: the format tag is at 20, the channel count at 22 and the
    // sample rate at 24. Format 3 is IEEE float.
    constexpr std::size_t HEADER = 44;
    ASSERT_GE(wav.size(), HEADER);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    std::uint16_t format = 0, channels = 0;
    std::uint32_t rate = 0;
    std::memcpy(&format, wav.data() + 20, 2);
    std::memcpy(&channels, wav.data() + 22, 2);
    std::memcpy(&rate, wav.data() + 24, 4);
    EXPECT_EQ(format, 3) << "float samples";
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 48000u);
    const std::vector<float> samples = floats_of(std::string_view(wav).substr(HEADER));
    // At 48000 frames a second and 10 steps a second, each step holds 4800 frames.
    const std::vector<float> expected = music_from(first_step * 4800, steps * 4800);
    // Makes sure the span has sound, so the exact comparison cannot pass on silence alone.
    ASSERT_GT(root_mean_square(expected), 0.01) << "the span's music is not silent";
    ASSERT_EQ(samples.size(), expected.size()) << "sample frames of 48 kHz stereo in " << steps << " steps";
    // The samples must be equal bit for bit, so the capture has to render the music exactly as a
    // fresh player does.
    const auto differs = std::mismatch(samples.begin(), samples.end(), expected.begin());
    EXPECT_TRUE(differs.first == samples.end())
        << "sample " << differs.first - samples.begin() << " of the WAV is " << *differs.first
        << ", the music from step " << first_step << " has " << *differs.second << "; the WAV's loudness "
        << root_mean_square(samples) << ", the music's " << root_mean_square(expected);
}

// Each bad option must end the run with status 2. The first line names the option, usage follows,
// and frames.tsv is never created.
TEST(CaptureProgram, BadOptionsStopWithStatus2NamingTheOptionBeforeAnyWork) {
    const fs::path folder = fresh_folder("bad");
    const std::string out = (folder / "out").string();
    fs::create_directories(folder);
    // A regular file, so the --out path beneath it cannot be made.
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
        // Compares the first line with its newline, because the usage text comes after it.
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

// The second run is pinned to one core with taskset. Equal files then show that the output does
// not depend on how many cores the program runs on.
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
    // Steps are counted from 0, so 0 to 404 is 405 steps even though writing starts at 400.
    EXPECT_NE(slow.errors.find("step 405 of 405, 3 frames written"), std::string::npos) << slow.errors;

    const auto files = files_of(many);
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.first);
    ASSERT_EQ(names, (std::vector<std::string>{"000400.png", "000402.png", "000404.png", "frames.tsv", "music.wav"}));
    // Sorting puts frames.tsv fourth and music.wav fifth.
    EXPECT_EQ(files[3].second,
              "step\tmusic_seconds\torder\trow\ttimeline_row\n"
              "400\t40.000000\t5\t0\t11\n"
              "402\t40.200000\t5\t2\t11\n"
              "404\t40.400000\t5\t5\t11\n");
    // The WAV holds all five steps of the span, not only the written ones.
    expect_music_of_span(files[4].second, 400, 5);
    EXPECT_NE(files[0].second, files[1].second) << "the discs move";
    // Each pair holds a name and its contents, so both must match.
    EXPECT_TRUE(files == files_of(one)) << "a file differs between the runs";
}

TEST(CaptureProgram, AFramesTableThatCannotBeWrittenEndsItWithAnError) {
    // A full disk, as /dev/full plays one.
    const fs::path folder = fresh_folder("full");
    fs::create_directories(folder);
    // The link makes the program's frames table write into /dev/full, where every write fails as
    // if the disk were full. The options are valid, so the status is 1, not 2.
    fs::create_symlink("/dev/full", folder / "frames.tsv");
    const CaptureRun run = run_capture(folder, {"--out", folder.string(), "--to", "0.1", "--fps", "10"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("fatal error: cannot write " + (folder / "frames.tsv").string()), std::string::npos)
        << run.errors;
}

// Each of the video's frames against the PNG it was made from, by their mean difference: H.264
// at its default quality keeps it to a few levels, a black or wrong frame is tens off.
constexpr double MOST_MEAN_FRAME_DIFFERENCE = 4.0;

// Steps 400 to 420, taking every 5th, give 400, 405, 410, 415 and 420, which is the five frames
// ffprobe must count.
TEST(CaptureProgram, AVideoHoldsTheWrittenFramesWithTheirMusic) {
    // The discs over their slide, five frames in two seconds.
    const fs::path folder = fresh_folder("video");
    const std::string video = (folder / "show.mp4").string();
    ASSERT_EQ(run_capture(folder, {"--out", folder.string(), "--from", "40", "--to", "42", "--fps", "10", "--every",
                                   "5", "--video", video})
                  .status,
              0);
    int status = -1;
    // csv=p=0 prints each stream as bare comma-separated fields, so the video stream reads
    // codec,width,height,frames.
    const std::string streams = headless::run_and_capture(
        {"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height,nb_frames", "-of", "csv=p=0", video},
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(streams.find("h264,1920,1080,5"), std::string::npos) << streams;
    EXPECT_NE(streams.find("aac"), std::string::npos) << streams;

    const std::string pixels = headless::run_and_capture(
        {"ffmpeg", "-v", "error", "-i", video, "-f", "rawvideo", "-pix_fmt", "rgba", "-"}, &status);
    EXPECT_EQ(status, 0);
    const std::size_t frame_bytes = 1920 * 1080 * 4;
    ASSERT_EQ(pixels.size(), 5 * frame_bytes);
    for (std::size_t frame = 0; frame < 5; ++frame) {
        // Frame k of the video is step 400 + 5k.
        const std::string name = frame_file_name(400 + 5 * frame);
        const std::string png = headless::read_file((folder / name).string());
        const Result<DecodedImage> written = decode_png(bytes_of(png));
        ASSERT_TRUE(written.ok()) << written.error();
        double total = 0;
        for (std::size_t at = 0; at < frame_bytes; ++at) {
            // Alpha bytes are skipped, because only the colour channels are compared.
            if (at % 4 != 3) total += std::abs(int{static_cast<std::uint8_t>(pixels[frame * frame_bytes + at])} -
                                               int{written.value().rgba[at]});
        }
        // Divides by the number of colour values, three per pixel.
        EXPECT_LE(total / (frame_bytes / 4 * 3), MOST_MEAN_FRAME_DIFFERENCE)
            << "the video's frame " << frame << " against " << name << ", a mean difference a channel";
    }

    const std::string sound = headless::run_and_capture(
        {"ffmpeg", "-v", "error", "-i", video, "-f", "f32le", "-ac", "2", "-ar", "48000", "-"}, &status);
    EXPECT_EQ(status, 0);
    const double music = root_mean_square(floats_of(headless::read_file((folder / "music.wav").string()).substr(44)));
    // The AAC sound is lossy, so only its loudness is compared, within 20% of the WAV's.
    EXPECT_NEAR(root_mean_square(floats_of(sound)), music, 0.2 * music) << "the video's sound against the WAV's";
}

}  // namespace
}  // namespace zeltra::capture
