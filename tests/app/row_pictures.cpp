/*
 * Renders reference frames for a span of timeline rows with the stepped capture, and matches
 * screenshots against them. render drives the capture from the demo's first row and asks for one
 * frame per row of the span, at a fixed number of steps after that row's switch. It reduces each
 * frame to block means, with a mask that leaves out the effect's copy. nearest reduces a
 * screenshot the same way and ranks the stored pictures by mean absolute difference over the
 * unmasked blocks. It keeps the best and the second best, so that RowMatch::clear can demand a
 * margin.
 */
#include "app/row_pictures.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "app/effect_copy.hpp"
#include "capture/show_capture.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/timeline/timeline.hpp"

namespace zeltra {
namespace {

// Few steps: each picture is of a step well inside its row, and stepping costs next to
// nothing beside the frames written.
constexpr std::uint32_t steps_per_second = 10;
// After a row's transition the composite blends from the slide before into the row's own.
constexpr double blend_seconds = 1.0;
// Added to the transition and the blend; at ten steps a second it adds five steps.
constexpr double settle_seconds = 0.5;
// Side of the square blocks of a coarse picture.
constexpr std::uint32_t block = 24;
// Only whole blocks count: if the render size is not a multiple of 24, the pixels past the last
// full block on the right or at the bottom enter no mean.
constexpr std::uint32_t columns = RENDER_WIDTH / block;
constexpr std::uint32_t lines = RENDER_HEIGHT / block;
// A match holds the row's picture when the next nearest is this many times further.
constexpr double clear_ratio = 2.0;

// Cd and Ocean rows move in the left copy and Starwars rows in the right. Any other kind throws,
// so only rows of those three kinds can be rendered or compared.
const Region& copy_of(std::size_t row) {
    switch (SCENE_TIMELINE.at(row).kind) {
        case SceneKind::Cd:
        case SceneKind::Ocean: return left_copy;
        case SceneKind::Starwars: return right_copy;
        default: throw std::invalid_argument(fmt::format("row {} draws no effect's copy", row));
    }
}

// Whether block (`column`, `line`) lies clear of `region`.
bool clear_of(const Region& region, std::uint32_t column, std::uint32_t line) {
    // Block edges as fractions of the render size, the units of Region. A block is clear when it
    // lies wholly to one side, so a block whose edge only touches the region counts as clear.
    const double left = static_cast<double>(column * block) / RENDER_WIDTH;
    const double right = static_cast<double>((column + 1) * block) / RENDER_WIDTH;
    const double top = static_cast<double>(line * block) / RENDER_HEIGHT;
    const double bottom = static_cast<double>((line + 1) * block) / RENDER_HEIGHT;
    return right <= region.left || left >= region.right || bottom <= region.top || top >= region.bottom;
}

std::vector<float> block_means(const headless::RgbImage& image) {
    if (image.width != RENDER_WIDTH || image.height != RENDER_HEIGHT) {
        throw std::invalid_argument(fmt::format("a picture of {} x {}", image.width, image.height));
    }
    // Three floats per block, laid out block row by block row, in the same order that coarse_of
    // fills compared.
    std::vector<float> means(std::size_t{columns} * lines * 3, 0.0f);
    for (std::uint32_t y = 0; y < lines * block; ++y) {
        for (std::uint32_t x = 0; x < columns * block; ++x) {
            const std::size_t cell = (std::size_t{y / block} * columns + x / block) * 3;
            // Samples are packed RGB, three bytes a pixel, with rows image.width pixels long.
            const std::uint8_t* pixel = &image.samples[(std::size_t{y} * image.width + x) * 3];
            for (std::size_t channel = 0; channel < 3; ++channel) means[cell + channel] += pixel[channel];
        }
    }
    // Turns the sum over each block's 24 × 24 = 576 pixels into a mean from 0 to 255.
    for (float& mean : means) mean /= static_cast<float>(block * block);
    return means;
}

RowPictures::Coarse coarse_of(const headless::RgbImage& image, std::size_t row) {
    RowPictures::Coarse coarse{.samples = block_means(image), .compared = {}};
    const Region& copy = copy_of(row);
    for (std::uint32_t line = 0; line < lines; ++line) {
        // Pushed column by column within each line of blocks, so entry line * columns + column
        // matches that block's cell in samples.
        for (std::uint32_t column = 0; column < columns; ++column) coarse.compared.push_back(clear_of(copy, column, line));
    }
    return coarse;
}

double distance(const std::vector<float>& screen, const RowPictures::Coarse& picture) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t cell = 0; cell < picture.compared.size(); ++cell) {
        if (!picture.compared[cell]) continue;
        // Sums the differences over the three channels of each compared block; count grows by
        // three, so the result is a mean per sample.
        for (std::size_t at = cell * 3; at < cell * 3 + 3; ++at) sum += std::abs(screen[at] - picture.samples[at]);
        count += 3;
    }
    return sum / static_cast<double>(count);
}

// Steps from the switch into `row` to its picture: its transition and blend over, and a
// little more.
std::uint64_t steps_into(std::size_t row) {
    // A slide transition of 1 s gives (1 + 1 + 0.5) × 10 = 25 steps after the switch; a row
    // without a transition gives 15.
    return static_cast<std::uint64_t>(
        std::llround((transition_seconds(row) + blend_seconds + settle_seconds) * steps_per_second));
}

[[noreturn]] void unsettled(std::size_t row) {
    throw std::logic_error(fmt::format("row {} ended before its picture settled", row));
}

std::vector<RowPictures::Coarse> render(RowRange rows) {
    capture::ShowCapture capture(steps_per_second);
    std::vector<RowPictures::Coarse> pictures;
    // Starts from the demo's own first row, not rows.first, and steps through every earlier row
    // without keeping frames.
    std::size_t row = capture.demo().scene_index;
    std::uint64_t row_start = 0;  // the step that switched to `row`
    while (true) {
        const std::uint64_t step = capture.next_step();
        // Only the one step at the row's offset asks for a frame; rows before the span only
        // advance the capture.
        const bool wanted = row >= rows.first && step == row_start + steps_into(row);
        const capture::StepOutput output = capture.step(wanted);
        if (output.frame) {
            // The frame must still belong to the row it was asked for; otherwise the picture would
            // be of another row, so this throws.
            if (output.frame->timeline_row != row) unsettled(row);
            const auto frame = headless::rgb_of_rgba(RENDER_WIDTH, RENDER_HEIGHT, output.frame->rgba);
            pictures.push_back(coarse_of(frame, row));
            // Returns once the last row's picture is in, so pictures holds one entry per row of
            // the span, in row order.
            if (row == rows.last) return pictures;
        }
        if (capture.demo().scene_index != row) {
            // Leaving a row of the span before its picture was taken throws, rather than letting
            // the pictures fall out of step with the rows.
            if (row >= rows.first && pictures.size() < row - rows.first + 1) unsettled(row);
            row = capture.demo().scene_index;
            // The switching step anchors the offset at which the next row's picture is taken.
            row_start = step;
        }
    }
}

}  // namespace

// Distance 4.1 with a runner-up at 19.8 is clear, since 19.8 ≥ 8.2; a runner-up at 8.0 would not
// be.
bool RowMatch::clear() const { return runner_up_distance >= clear_ratio * distance; }

std::string RowMatch::description() const {
    return fmt::format("row {} ({:.1f}; row {} {:.1f})", row, distance, runner_up_row, runner_up_distance);
}

RowPictures::RowPictures(RowRange rows) : rows_(rows), pictures_(render(rows)) {}

RowMatch RowPictures::nearest(const headless::RgbImage& screen) const {
    const std::vector<float> means = block_means(screen);
    constexpr double far = std::numeric_limits<double>::infinity();
    // Both distances start at infinity, so the first picture becomes the best. With a single
    // picture the runner-up stays infinite, and the match is clear.
    RowMatch match{.row = rows_.first, .distance = far, .runner_up_row = rows_.first, .runner_up_distance = far};
    for (std::size_t at = 0; at < pictures_.size(); ++at) {
        const std::size_t row = rows_.first + at;
        const double apart = distance(means, pictures_[at]);
        if (apart < match.distance) {
            // A new best demotes the old best to runner-up, so the runner-up holds the second
            // smallest distance seen so far.
            match = RowMatch{
                .row = row, .distance = apart, .runner_up_row = match.row, .runner_up_distance = match.distance};
        } else if (apart < match.runner_up_distance) {
            match.runner_up_row = row;
            match.runner_up_distance = apart;
        }
    }
    return match;
}

}  // namespace zeltra
