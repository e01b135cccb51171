#pragma once
// The 25 pictures that start-up decodes (the 24 slides, then the ocean panorama), and the
// yardstick of the start-up benchmarks: decoding them all, one after another, on one core.
#include <vector>

#include "resources/embedded_entry.hpp"
#include "shared/stopwatch.hpp"

namespace zeltra::bench {

std::vector<const EmbeddedEntry*> embedded_pictures();

// Decodes every picture once on the calling thread; the decoded bytes.
std::size_t decode_on_one_core(const std::vector<const EmbeddedEntry*>& pictures);

// Three timings of decode_on_one_core, the median of each measure.
Elapsed time_to_decode_on_one_core(const std::vector<const EmbeddedEntry*>& pictures);

}  // namespace zeltra::bench
