#include <png.h>

#include <cstring>
#include <string>

#include "texture/image_decoding.hpp"

namespace zeltra {

namespace {

// libpng reports errors by longjmp; the message is kept here first.
struct PngSource {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
    std::string error;
};

void on_png_error(png_structp png, png_const_charp message) {
    static_cast<PngSource*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void read_from_source(png_structp png, png_bytep out, std::size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (source.bytes.size() - source.offset < count) png_error(png, "PNG data ends early");
    std::memcpy(out, source.bytes.data() + source.offset, count);
    source.offset += count;
}

class PngReader {
public:
    explicit PngReader(PngSource& source)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, on_png_error, on_png_warning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        if (png_) png_set_read_fn(png_, &source, read_from_source);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool ready() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

// Every colour type to RGBA at the file's own depth (8 or 16 bits a sample), opaque where the
// file has no alpha.
void request_rgba(png_structp png, png_infop info) {
    const auto colour_type = png_get_color_type(png, info);
    const auto bit_depth = png_get_bit_depth(png, info);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if ((colour_type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colour_type & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_filler(png, 0xFFFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

std::uint8_t sixteen_to_eight_bits(const std::uint8_t* big_endian) {
    const unsigned value = (unsigned{big_endian[0]} << 8) | big_endian[1];
    return static_cast<std::uint8_t>((value + 128) / 257);
}

// libpng reports an error by longjmp back to the setjmp here. Locals of the function holding the
// setjmp are indeterminate after the jump if changed in between, and a jump over a frame with
// destructors is undefined: so this frame changes nothing after setjmp, and `step` keeps its
// state in the caller's objects and holds nothing that needs destroying.
template <typename Step>
bool run_png_step(png_structp png, const Step& step) {
    if (setjmp(png_jmpbuf(png))) return false;
    step();
    return true;
}

struct PngLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool sixteen_bit = false;
    std::size_t row_bytes = 0;
};

}  // namespace

Result<DecodedImage> decode_png(std::span<const std::uint8_t> bytes) {
    PngSource source{bytes, 0, {}};
    PngReader reader(source);
    if (!reader.ready()) return MessageError{"out of memory for the PNG decoder"};
    png_structp png = reader.png();
    png_infop info = reader.info();

    PngLayout layout;
    const bool header_read = run_png_step(png, [png, info, &layout] {
        png_read_info(png, info);
        request_rgba(png, info);
        layout = {png_get_image_width(png, info), png_get_image_height(png, info),
                  png_get_bit_depth(png, info) == 16, png_get_rowbytes(png, info)};
    });
    if (!header_read) return MessageError{source.error};

    std::vector<std::uint8_t> samples(layout.row_bytes * layout.height);
    std::vector<png_bytep> rows(layout.height);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = samples.data() + y * layout.row_bytes;
    if (!run_png_step(png, [png, &rows] { png_read_image(png, rows.data()); })) return MessageError{source.error};

    DecodedImage image{layout.width, layout.height, {}};
    if (!layout.sixteen_bit) {
        image.rgba = std::move(samples);
        return image;
    }
    image.rgba.resize(samples.size() / 2);
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = sixteen_to_eight_bits(&samples[2 * i]);
    return image;
}

}  // namespace zeltra
