/*
 * Gathers the slide entries and the panorama into one list and times one sequential decode of
 * them. Each timing makes three runs and takes the median of wall time and of thread processor
 * time separately, so the two medians may come from different runs.
 */
#include "shared/embedded_pictures.hpp"

#include <algorithm>
#include <array>

#include "resources/embedded_dir.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra::bench {

std::vector<const EmbeddedEntry*> embedded_pictures() {
    std::vector<const EmbeddedEntry*> pictures;
    // The slides directory's entries come first in their stored order, and environment.jpg comes
    // last.
    for (const auto& slide : find_dir("slides")->entries) pictures.push_back(&slide);
    pictures.push_back(find_file("environment.jpg"));
    return pictures;
}

std::size_t decode_on_one_core(const std::vector<const EmbeddedEntry*>& pictures) {
    std::size_t bytes = 0;
    for (const auto* picture : pictures) bytes += decode_image(picture->contents).value().rgba.size();
    return bytes;
}

Elapsed time_to_decode_on_one_core(const std::vector<const EmbeddedEntry*>& pictures) {
    std::array<Elapsed, 3> runs;
    for (auto& run : runs) {
        const Stopwatch stopwatch;
        decode_on_one_core(pictures);
        run = stopwatch.elapsed();
    }
    const auto median = [&](double Elapsed::*measure) {
        std::array values{runs[0].*measure, runs[1].*measure, runs[2].*measure};
        // nth_element on the middle position orders just enough to leave the median of three at
        // index 1: for 0.30, 0.10 and 0.20 it leaves 0.20 there.
        std::nth_element(values.begin(), values.begin() + 1, values.end());
        return values[1];
    };
    return {median(&Elapsed::wall), median(&Elapsed::thread_cpu)};
}

}  // namespace zeltra::bench
