/*
 * Stores per-pixel coverage in a row-major float grid and blurs it. Shape functions add coverage
 * through accumulate. blurred approximates a Gaussian with three rounds of running-sum box passes,
 * each round horizontal then vertical, going through a scratch mask.
 */
#include "make_slides/mask.hpp"

#include <algorithm>

#include "base/fatal.hpp"

namespace zeltra::slides {

Mask::Mask(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, 0.0f) {
    check(width > 0 && height > 0, "a mask needs a positive size");
}

void Mask::accumulate(int x, int y, float coverage) {
    // Pixels outside the mask are ignored, so shapes may reach past the edges. Coverage caps at 1,
    // so overlapping strokes never exceed full.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float& value = at(x, y);
    value = std::min(1.0f, value + coverage);
}

namespace {

// One running-sum box pass over `count` samples spaced `stride` apart; edges clamp.
void box_pass(const float* source, float* target, int count, std::ptrdiff_t stride, int radius) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // Indices are clamped, so edge values repeat beyond the ends.
    auto sample = [&](int index) { return source[std::clamp(index, 0, count - 1) * stride]; };
    float sum = 0.0f;
    for (int index = -radius; index <= radius; ++index) sum += sample(index);
    for (int index = 0; index < count; ++index) {
        target[index * stride] = sum * scale;
        // The window slides by adding the sample that enters and dropping the one that leaves.
        // Each pass therefore costs the same whatever the radius.
        sum += sample(index + radius + 1) - sample(index - radius);
    }
}

}  // namespace

Mask blurred(const Mask& source, int radius) {
    Mask result = source;
    // A zero or negative radius returns an unblurred copy.
    if (radius <= 0) return result;
    Mask scratch(source.width(), source.height());
    // Three passes of width w have variance 3 (w^2 - 1) / 12; w chosen so sigma ~ radius.
    const int box_radius = std::max(1, radius * 5 / 6);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < source.height(); ++y) box_pass(&result.at(0, y), &scratch.at(0, y), source.width(), 1, box_radius);
        for (int x = 0; x < source.width(); ++x) box_pass(&scratch.at(x, 0), &result.at(x, 0), source.height(), source.width(), box_radius);
    }
    return result;
}

}  // namespace zeltra::slides
