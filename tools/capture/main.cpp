// zeltra_capture: the show rendered step by step into PNG frames, their table and the music,
// on any machine, byte for byte the same for the same options. See docs/capture.md.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/fatal.hpp"
#include "capture/capture_files.hpp"
#include "capture/capture_options.hpp"
#include "capture/capture_plan.hpp"
#include "capture/png_writer.hpp"
#include "capture/progress_line.hpp"
#include "capture/show_capture.hpp"
#include "capture/video.hpp"

namespace {

using namespace zeltra::capture;

// Past the last row's start: its blink is over in half a second, then the slide stands.
constexpr double SHOW_END_MARGIN_SECONDS = 5.0;
constexpr auto PROGRESS_INTERVAL = std::chrono::milliseconds(500);

// Exit code 2 marks a refused command line or plan; 1 is kept for ffmpeg failing after the
// capture.
int bad_options(const OptionError& error) {
    std::fprintf(stderr, "zeltra_capture: %s\n%.*s\n", error.message.c_str(), static_cast<int>(USAGE.size()),
                 USAGE.data());
    return 2;
}

void run(const CapturePlan& plan, const std::filesystem::path& out) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto next_report = start + PROGRESS_INTERVAL;
    // end is "" while the line keeps being rewritten after "\r", and "\n" for the last report so
    // later output starts on a fresh line.
    const auto report = [&](std::uint64_t steps_done, std::uint64_t written, const char* end) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string line = progress_line({steps_done, plan.last_step + 1, written, elapsed});
        std::fprintf(stderr, "\r%s%s", line.c_str(), end);
    };

    ShowCapture capture(plan.steps_per_second);
    PngWriter png_writer;
    std::ofstream table(out / FRAMES_TABLE);
    table << FRAMES_TABLE_HEADER << '\n';
    std::vector<float> music;
    std::uint64_t written = 0;
    // Every step from 0 runs, even before first_written, since each one advances the show and its
    // music; steps outside the span just keep nothing.
    for (std::uint64_t step = 0; step <= plan.last_step; ++step) {
        StepOutput output = capture.step(plan.writes(step));
        // Only the span's samples go into the WAV, so music.wav begins at first_written's time and
        // ends with last_step's samples.
        if (plan.in_span(step)) music.insert(music.end(), output.music.begin(), output.music.end());
        if (output.frame) {
            table << frames_table_line(*output.frame, plan.steps_per_second) << '\n';
            // The table line is taken first, while the frame is still here; then its pixels move
            // to the writer's thread.
            png_writer.write(out / frame_file_name(step), std::move(*output.frame));
            ++written;
        }
        // Reports come at most about every half second, timed from the end of the previous report.
        if (Clock::now() >= next_report) {
            report(step + 1, written, "");
            next_report = Clock::now() + PROGRESS_INTERVAL;
        }
    }
    // Waits for every PNG before the final report and before the WAV, so all files are written
    // when run returns.
    png_writer.finish();
    report(plan.last_step + 1, written, "\n");
    table.close();
    // close flushes the table, so a failed write is only certain to show after it.
    zeltra::check(!table.fail(), fmt::format("cannot write {}", (out / FRAMES_TABLE).string()));
    write_wav(out / MUSIC_FILE, music, CAPTURE_SAMPLE_RATE);
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program's own name, is left out.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = parse_options(arguments);
    if (const auto* error = std::get_if<OptionError>(&parsed)) return bad_options(*error);
    const auto& options = std::get<CaptureOptions>(parsed);
    // With no PATH set, an empty one is passed, so a --video request is refused as ffmpeg not
    // being installed.
    const char* path = std::getenv("PATH");
    if (const auto error = check_machine(options, path != nullptr ? path : "")) return bad_options(*error);
    // show_end only matters without --to, since plan_capture then uses it in place of to_seconds;
    // otherwise the music is not scanned for it.
    const double show_end = options.to_seconds ? 0.0 : last_row_start_seconds() + SHOW_END_MARGIN_SECONDS;
    const auto planned = plan_capture(options, show_end);
    if (const auto* error = std::get_if<OptionError>(&planned)) return bad_options(*error);
    const auto& plan = std::get<CapturePlan>(planned);

    run(plan, options.out);
    // The video is made only after run has finished every PNG, from the folder, the steps per
    // second and every.
    if (options.video && !make_video(video_arguments(options.out, plan.steps_per_second, plan.every, *options.video))) {
        std::fprintf(stderr, "zeltra_capture: ffmpeg could not make %s\n", options.video->c_str());
        return 1;
    }
    return 0;
}
