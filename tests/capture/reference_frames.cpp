/*
 * Compares a captured frame with the stored reference image for its step, letting each of the four
 * channels, alpha included, be off by 1. When any pixel is off by more, the frame is written as a
 * PNG into the test's temp directory. The failure then gives the count of pixels off and the worst
 * pixel with both RGBA values.
 */
#include "capture/reference_frames.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "capture/capture_files.hpp"
#include "capture/source_pictures.hpp"
#include "demo/frame/render_size.hpp"
#include "make_slides/image_encoders.hpp"

namespace zeltra::test {
namespace {

// A pixel counts as off when any of its channels differs by more than this.
constexpr int MOST_OFF_PER_CHANNEL = 1;

std::string reference_path(std::uint64_t step) {
    // Uses the capture's own file naming, so a reference can be found by the step it was written
    // at.
    return "tests/capture/reference_frames/" + capture::frame_file_name(step);
}

struct Difference {
    std::size_t pixels_off = 0;
    std::size_t worst_pixel = 0;
    int worst_by = 0;
};

Difference compare(const std::vector<std::uint8_t>& rgba, const std::vector<std::uint8_t>& reference) {
    Difference difference;
    // Iterates over rgba's pixel count; the caller has already asserted that reference is the same
    // size.
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel) {
        int most = 0;
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const std::size_t at = 4 * pixel + channel;
            most = std::max(most, std::abs(int{rgba[at]} - int{reference[at]}));
        }
        difference.pixels_off += most > MOST_OFF_PER_CHANNEL;
        // The strict comparison keeps the first pixel that reaches the largest difference.
        if (most > difference.worst_by) {
            difference.worst_by = most;
            difference.worst_pixel = pixel;
        }
    }
    return difference;
}

std::string rgba_at(const std::vector<std::uint8_t>& rgba, std::size_t pixel) {
    return testing::PrintToString(std::vector<int>(rgba.begin() + 4 * pixel, rgba.begin() + 4 * pixel + 4));
}

}  // namespace

void expect_matches_reference(const std::vector<std::uint8_t>& rgba, std::uint64_t step) {
    const std::string name = capture::frame_file_name(step);
    const std::vector<std::uint8_t> reference = source_picture(reference_path(step));
    // ASSERT_EQ returns from this function on a mismatch, so compare never reads past the
    // reference.
    ASSERT_EQ(rgba.size(), reference.size()) << name;

    const Difference difference = compare(rgba, reference);
    if (difference.pixels_off == 0) return;
    // Written only after a difference is found, so a passing frame leaves no file.
    const std::filesystem::path written = std::filesystem::path(testing::TempDir()) / ("stepped_show_" + name);
    slides::write_png_rgba(written.string(), RENDER_WIDTH, RENDER_HEIGHT, rgba);
    // worst_pixel is a row-major index: x is its remainder by the width and y its quotient.
    const std::size_t x = difference.worst_pixel % RENDER_WIDTH, y = difference.worst_pixel / RENDER_WIDTH;
    // The step is turned into seconds at the reference rate so the message can say where in the
    // show the frame falls.
    ADD_FAILURE() << "frame " << name << " (" << static_cast<double>(step) / REFERENCE_STEPS_PER_SECOND
                  << " s) differs from its reference in " << difference.pixels_off
                  << " pixels by more than 1/255; the worst, at (" << x << ", " << y << "), by "
                  << difference.worst_by << "/255: " << rgba_at(rgba, difference.worst_pixel) << " against "
                  << rgba_at(reference, difference.worst_pixel) << ". The frame: " << written.string();
}

}  // namespace zeltra::test
