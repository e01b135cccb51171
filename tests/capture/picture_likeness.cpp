/*
 * Measures how far a frame's red, green and blue bytes are from a modelled picture over the pixels
 * a filter picks. It also loads pictures by name. It then finds the slide, or the cleared picture,
 * whose final-pass rendering comes nearest. nearest_picture puts each candidate through
 * through_final_pass with the caller's values and beneath, then scores it with difference.
 */
#include "capture/picture_likeness.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "capture/source_pictures.hpp"
#include "demo/frame/render_size.hpp"

namespace zeltra::test {
namespace {

constexpr int WIDTH = static_cast<int>(RENDER_WIDTH);
constexpr int HEIGHT = static_cast<int>(RENDER_HEIGHT);

std::vector<std::string> slide_files() {
    std::vector<std::string> files;
    // Names get the slides/ prefix so show_picture can put assets/ in front of them.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELTRA_SOURCE_DIR) + "/assets/slides")) {
        files.push_back("slides/" + entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting fixes the candidate order; with the strict
    // comparison below, a tie goes to the earliest name.
    std::ranges::sort(files);
    return files;
}

}  // namespace

Difference difference(const std::vector<std::uint8_t>& rgba, const std::vector<std::uint8_t>& shown,
                      const PixelFilter& compared) {
    Difference difference;
    double total = 0;
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            // Pixels the filter rejects add nothing, and alpha is never compared.
            if (!compared(column, row)) continue;
            const std::size_t at = 4 * (static_cast<std::size_t>(row) * WIDTH + column);
            for (std::size_t c = 0; c < 3; ++c) {
                const int off = std::abs(int{rgba[at + c]} - int{shown[at + c]});
                ++difference.channels;
                difference.off_by_more_than_two += off > 2;
                difference.largest = std::max(difference.largest, off);
                total += off;
            }
        }
    }
    // If the filter picks no pixel, this divides by 1 and gives mean 0 instead of dividing by
    // zero.
    difference.mean = total / static_cast<double>(std::max<std::size_t>(difference.channels, 1));
    return difference;
}

std::vector<std::uint8_t> show_picture(const std::string& picture) {
    // All zeros, alpha included, so the model blends it as fully transparent unless blur or
    // brightness raises alpha.
    if (picture == NOTHING_DRAWN) return std::vector<std::uint8_t>(4 * RENDER_WIDTH * RENDER_HEIGHT, 0);
    return source_picture("assets/" + picture);
}

Likeness nearest_picture(const std::vector<std::uint8_t>& rgba, FinalPassValues values,
                         const std::vector<std::uint8_t>& beneath, const PixelFilter& compared) {
    std::vector<std::string> candidates = slide_files();
    candidates.emplace_back(NOTHING_DRAWN);
    // A byte difference is at most 255, so the first comparable candidate always replaces this
    // start; if none is comparable, picture stays empty.
    Likeness nearest{.picture = "", .mean = 256.0};
    for (const std::string& candidate : candidates) {
        const std::vector<std::uint8_t> picture = show_picture(candidate);
        // A candidate that did not load at the frame's size is skipped rather than compared.
        if (picture.size() != rgba.size()) continue;
        const double mean = difference(rgba, through_final_pass(picture, values, beneath), compared).mean;
        if (mean < nearest.mean) nearest = {.picture = candidate, .mean = mean};
    }
    return nearest;
}

}  // namespace zeltra::test
