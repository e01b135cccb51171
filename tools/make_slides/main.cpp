// make_slides: draws the show's 24 slides into the given directory. The same build gives
// the same bytes on every run.
#include <fmt/format.h>

#include "base/fatal.hpp"
#include "make_slides/slide_files.hpp"

int main(int argc, char** argv) {
    zeltra::check(argc == 2, "usage: make_slides <output directory, e.g. assets/slides>");
    for (const auto& path : zeltra::slides::write_slides(argv[1])) fmt::print("wrote {}\n", path);
    return 0;
}
