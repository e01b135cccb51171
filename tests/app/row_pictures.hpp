#pragma once
// The show's frames in stepped time, rendered by the capture, one per row of its effects:
// which of them a screenshot of the running show is nearest tells the row it holds, as the
// rows of one effect differ in the slide laid under the effect.
#include <cstddef>
#include <string>
#include <vector>

#include "app/row_looks.hpp"
#include "headless/screenshot.hpp"

namespace zeltra {

struct RowMatch {
    std::size_t row;            // whose picture is nearest
    double distance;            // mean difference of block means around the effect, 0 to 255
    std::size_t runner_up_row;  // whose picture is next nearest
    double runner_up_distance;
    // Nearer by far: the screenshot holds the row's picture rather than one between two.
    bool clear() const;
    std::string description() const;  // "row 12 (4.1; row 11 19.8)"
};

class RowPictures {
public:
    // Rows `rows.first` to `rows.last`, each as it stands once its transition is over.
    explicit RowPictures(RowRange rows);

    RowMatch nearest(const headless::RgbImage& screen) const;

    // Means of square blocks, which the beat's blur changes little.
    struct Coarse {
        std::vector<float> samples;  // red, green, blue of each block, rows of blocks from the top
        std::vector<bool> compared;  // blocks clear of the effect, whose motion differs every run
    };

private:
    RowRange rows_;
    std::vector<Coarse> pictures_;
};

}  // namespace zeltra
