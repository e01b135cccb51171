/*
 * Builds ffmpeg's command line and runs it as a child process. video_arguments returns a list
 * whose first entry, "ffmpeg", is also the program to run, and make_video turns any list into an
 * argv, spawns it with a PATH search and reports success only for a clean zero exit.
 */
#include "capture/video.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include "capture/capture_files.hpp"

// posix_spawnp needs an environment array, and passing the parent's own lets the child inherit
// PATH and the rest unchanged.
extern char** environ;

namespace zeltra::capture {

std::vector<std::string> video_arguments(const std::filesystem::path& folder, std::uint32_t steps_per_second,
                                         std::uint32_t every, const std::filesystem::path& video) {
    // The rate is passed as a fraction so it stays exact: 60 steps a second with every 2 gives
    // "60/2", 30 frames a second. "-shortest" stops at the end of whichever input, frames or
    // music, runs out first.
    return {"ffmpeg", "-y", "-loglevel", "error",
            "-framerate", fmt::format("{}/{}", steps_per_second, every),
            "-pattern_type", "glob", "-i", (folder / "*.png").string(),
            "-i", (folder / MUSIC_FILE).string(),
            "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", video.string()};
}

bool make_video(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // posix_spawnp takes non-const char pointers; the strings stay owned by `arguments`, which
    // outlives the call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // argv[0] is both the name searched on PATH and the child's own argv[0], so `arguments` must
    // hold at least one entry. A nonzero return means no child was started.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    // A child ended by a signal, or one exiting with any nonzero code, counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zeltra::capture
