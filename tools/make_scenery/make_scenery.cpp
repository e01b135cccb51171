// Writes the ocean panorama, the bolt model and the folder metadata file into an assets folder.
// Usage: make_scenery ASSETS_DIR
#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include "base/fatal.hpp"
#include "file_output.hpp"
#include "scenery_assets.hpp"

namespace {

using namespace zeltra::scenery;

constexpr int panorama_sea_samples_per_axis = 3;

void report(const std::filesystem::path& path, std::size_t size) {
    fmt::print("wrote {} ({} bytes)\n", path.string(), size);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) zeltra::fatal_stop("usage: make_scenery ASSETS_DIR");
    const std::filesystem::path assets = argv[1];
    // Only an existing folder is accepted, so a missing one stops here rather than at the first
    // write.
    zeltra::check(std::filesystem::is_directory(assets), "not a folder: " + assets.string());

    // Assets go out in a fixed order: metadata, bolt, then the timed panorama.
    const auto metadata = assets_folder_metadata();
    write_file(assets / ".DS_Store", metadata);
    // The size reported is that of the buffer given to write_file, which has already checked the
    // write.
    report(assets / ".DS_Store", metadata.size());

    const std::string bolt = bolt_obj_text();
    write_file(assets / "pewpew.obj", bolt);
    report(assets / "pewpew.obj", bolt.size());

    // The clock covers rendering and encoding only; the duration is taken before the file is
    // written.
    const auto start = std::chrono::steady_clock::now();
    const auto panorama = panorama_jpeg(panorama_width, panorama_height, panorama_sea_samples_per_axis);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    write_file(assets / "environment.jpg", panorama);
    report(assets / "environment.jpg", panorama.size());
    fmt::print("  rendered and encoded in {:.1f} s\n", seconds.count());
    return 0;
}
