// make_slides: draws the show's 24 slides into the given directory. The same build gives
// the same bytes on every run.
#include <fmt/format.h>

#include <string>

#include "base/fatal.hpp"
#include "make_slides/canvas.hpp"
#include "make_slides/font.hpp"
#include "make_slides/image_encoders.hpp"
#include "make_slides/noise.hpp"
#include "make_slides/slide_content.hpp"
#include "make_slides/slide_layouts.hpp"

namespace {

using namespace zeltra::slides;

constexpr float grain_amount = 0.035f;

int components_of(Encoding encoding) {
    switch (encoding) {
        case Encoding::TransparentPng: return 4;
        case Encoding::ColourJpeg: return 3;
        case Encoding::GreyJpeg: return 1;
    }
    zeltra::fatal_stop("unknown encoding");
}

void make_slide(const SlideContent& slide, std::uint64_t index, const TypeStyles& styles, const std::string& directory) {
    Canvas canvas = draw_slide(slide, styles);
    add_grain(canvas, mix_bits(index), grain_amount);
    const std::string path = directory + "/" + slide.file_name;
    const int components = components_of(slide.encoding);
    const auto bytes = to_bytes(canvas, components);
    if (slide.encoding == Encoding::TransparentPng)
        write_png_rgba(path, canvas.width(), canvas.height(), bytes);
    else
        write_jpeg(path, canvas.width(), canvas.height(), components, bytes);
    fmt::print("wrote {}\n", path);
}

}  // namespace

int main(int argc, char** argv) {
    zeltra::check(argc == 2, "usage: make_slides <output directory, e.g. assets/slides>");
    const std::string directory = argv[1];
    FontLibrary library;
    FontSet fonts(library);
    const TypeStyles styles = type_styles(fonts);
    const auto& table = slide_table();
    for (std::size_t index = 0; index < table.size(); ++index) make_slide(table[index], index, styles, directory);
    return 0;
}
