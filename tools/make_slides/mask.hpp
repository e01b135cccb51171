#pragma once
// A coverage layer (0..1 per pixel) that shapes and text are drawn into before they are
// painted onto a canvas; blurring a copy of it gives glows and shadows.
#include <vector>

namespace zeltra::slides {

class Mask {
public:
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    float& at(int x, int y) { return values_[static_cast<std::size_t>(y) * width_ + x]; }
    float at(int x, int y) const { return values_[static_cast<std::size_t>(y) * width_ + x]; }
    // Adds coverage, saturating at full.
    void accumulate(int x, int y, float coverage);

private:
    int width_;
    int height_;
    std::vector<float> values_;
};

// Three box passes per axis: close to a Gaussian of standard deviation about `radius`.
Mask blurred(const Mask& source, int radius);

}  // namespace zeltra::slides
