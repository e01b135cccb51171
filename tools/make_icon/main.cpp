// make_icon: draws the Windows program's icon into the given .ico file. The same build gives the
// same bytes on every run.
#include <fmt/format.h>

#include "base/fatal.hpp"
#include "make_icon/icon_file.hpp"
#include "make_slides/image_encoders.hpp"

int main(int argc, char** argv) {
    zeltra::check(argc == 2, "usage: make_icon <icon file, e.g. src/app/zeltra_demo.ico>");
    zeltra::slides::write_file(argv[1], zeltra::icon::program_icon_file());
    fmt::print("wrote {}\n", argv[1]);
    return 0;
}
