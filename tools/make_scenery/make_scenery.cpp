// Writes the ocean panorama, the bolt model and the folder metadata file into an assets folder.
// Usage: make_scenery ASSETS_DIR
#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include "base/fatal.hpp"
#include "bolt/capsule_mesh.hpp"
#include "bolt/obj_text.hpp"
#include "file_output.hpp"
#include "folder/folder_metadata.hpp"
#include "panorama/jpeg_encoding.hpp"
#include "panorama/panorama_image.hpp"

namespace {

using namespace zeltra::scenery;

constexpr int panorama_width = 4096;
constexpr int panorama_height = 2048;
constexpr int panorama_samples_per_axis = 3;
constexpr int panorama_quality = 88;

void report(const std::filesystem::path& path, std::size_t size) {
    fmt::print("wrote {} ({} bytes)\n", path.string(), size);
}

void write_panorama(const std::filesystem::path& path) {
    const auto start = std::chrono::steady_clock::now();
    const RgbImage image = render_panorama(open_ocean_scene(), panorama_width, panorama_height, panorama_samples_per_axis);
    const std::chrono::duration<double> rendering = std::chrono::steady_clock::now() - start;
    const auto jpeg = encode_jpeg(image, panorama_quality);
    write_file(path, jpeg);
    report(path, jpeg.size());
    fmt::print("  rendered in {:.2f} s\n", rendering.count());
}

void write_bolt(const std::filesystem::path& path) {
    const std::string text = to_obj_text(make_capsule(CapsuleShape{}), "Cylinder", "laser bolt, made by make_scenery");
    write_file(path, text);
    report(path, text.size());
}

void write_folder_metadata(const std::filesystem::path& path) {
    const auto bytes = encode_folder_metadata(place_icons_in_row({"environment.jpg", "music.xm", "pewpew.obj", "slides"}));
    write_file(path, bytes);
    report(path, bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) zeltra::fatal_stop("usage: make_scenery ASSETS_DIR");
    const std::filesystem::path assets = argv[1];
    zeltra::check(std::filesystem::is_directory(assets), "not a folder: " + assets.string());
    write_folder_metadata(assets / ".DS_Store");
    write_bolt(assets / "pewpew.obj");
    write_panorama(assets / "environment.jpg");
    return 0;
}
