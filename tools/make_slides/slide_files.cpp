/*
 * Renders every row of the slide table and writes each to disk in its row's format. write_slides
 * sets up the fonts and type styles once, then builds each path from the directory and the row's
 * file name. write_slide draws the canvas, adds grain, converts the canvas to bytes with the
 * component count the encoding needs, and calls the PNG or JPEG writer. The paths come back in
 * table order.
 */
#include "make_slides/slide_files.hpp"

#include "base/fatal.hpp"
#include "make_slides/canvas.hpp"
#include "make_slides/image_encoders.hpp"
#include "make_slides/noise.hpp"
#include "make_slides/slide_content.hpp"
#include "make_slides/slide_layouts.hpp"
#include "make_slides/type/font.hpp"

namespace zeltra::slides {

namespace {

// Grain strength, the same for every slide; the row index passed beside it through mix_bits gives
// each slide its own grain.
constexpr float grain_amount = 0.035f;

// 4 channels for RGBA PNG, 3 for colour JPEG, 1 for greyscale JPEG; any other value stops the
// generator.
int components_of(Encoding encoding) {
    switch (encoding) {
        case Encoding::TransparentPng: return 4;
        case Encoding::ColourJpeg: return 3;
        case Encoding::GreyJpeg: return 1;
    }
    fatal_stop("unknown encoding");
}

void write_slide(const SlideContent& slide, std::uint64_t index, const TypeStyles& styles, const std::string& path) {
    Canvas canvas = draw_slide(slide, styles);
    add_grain(canvas, mix_bits(index), grain_amount);
    const int components = components_of(slide.encoding);
    const auto bytes = to_bytes(canvas, components);
    if (slide.encoding == Encoding::TransparentPng)
        write_png_rgba(path, canvas.width(), canvas.height(), bytes);
    else
        write_jpeg(path, canvas.width(), canvas.height(), components, bytes);
}

}  // namespace

// The library is declared first, so it is built before the FontSet that uses it and destroyed
// after it.
std::vector<std::string> write_slides(const std::string& directory) {
    FontLibrary library;
    FontSet fonts(library);
    const TypeStyles styles = type_styles(fonts);
    std::vector<std::string> paths;
    const auto& table = slide_table();
    for (std::size_t index = 0; index < table.size(); ++index) {
        // The path is pushed first, so paths.back() is the path that this slide is written to.
        paths.push_back(directory + "/" + table[index].file_name);
        write_slide(table[index], index, styles, paths.back());
    }
    return paths;
}

}  // namespace zeltra::slides
