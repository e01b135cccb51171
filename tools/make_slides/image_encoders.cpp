/*
 * Turns 8-bit pixel rows into PNG or JPEG files. encode_png_rgba drives libpng with a write
 * callback that appends into a byte vector. write_file puts any byte vector on disk through a FILE
 * handle owned by unique_ptr. write_jpeg compresses with TurboJPEG and hands a copy of the result
 * to write_file. Size mismatches and encoder errors end the run through check or fatal_stop
 * instead of returning a status.
 */
#include "make_slides/image_encoders.hpp"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <memory>

#include "base/fatal.hpp"

namespace zeltra::slides {

namespace {

// Used for every JPEG. With TJSAMP_444 and TJFLAG_ACCURATEDCT, colour also keeps full resolution.
constexpr int jpeg_quality = 90;

// Lets File close its handle when it goes out of scope, so write_file has no explicit fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Binary mode keeps newline translation away from the bytes. A failure names the path.
File open_for_writing(const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    check(file != nullptr, fmt::format("cannot write {}", path));
    return file;
}

// The buffer must hold exactly width x height x components bytes, multiplied in size_t. Example:
// 1920 x 1080 RGB needs 6 220 800 bytes.
void check_size(int width, int height, int components, const std::vector<std::uint8_t>& pixels) {
    check(width > 0 && height > 0 &&
              pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * components,
          "pixel data does not match the picture's size");
}

}  // namespace

std::vector<std::uint8_t> encode_png_rgba(int width, int height, const std::vector<std::uint8_t>& rgba,
                                          PngCompression compression) {
    check_size(width, height, 4, rgba);
    std::vector<std::uint8_t> encoded;
    // Null handlers leave libpng on its default error path, which longjmps back to the setjmp
    // below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    check(png != nullptr, "libpng could not start a writer");
    png_infop info = png_create_info_struct(png);
    check(info != nullptr, "libpng could not start a writer");
    // libpng reports errors by longjmp; nothing with a destructor is made between here and the end.
    if (setjmp(png_jmpbuf(png))) fatal_stop("libpng failed encoding a picture");
    // Each chunk libpng produces is appended to `encoded`, reached through the io pointer, so the
    // whole file is built in memory. No flush callback is given.
    png_set_write_fn(
        png, &encoded,
        [](png_structp writer, png_bytep data, png_size_t length) {
            auto& bytes = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(writer));
            bytes.insert(bytes.end(), data, data + length);
        },
        nullptr);
    // Settings are made before any row is written. Default leaves libpng's own level and filter
    // choice.
    if (compression == PngCompression::Fastest) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    }
    // Eight bits per channel RGBA, so each row is width x 4 bytes, the layout to_bytes produces
    // with 4 components.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows go out top to bottom, each starting width x 4 bytes after the previous one.
    for (int row = 0; row < height; ++row)
        png_write_row(png, rgba.data() + static_cast<std::size_t>(row) * width * 4);
    // The end chunk must be written before the structs are freed. After it, `encoded` holds the
    // complete PNG.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    File file = open_for_writing(path);
    // A short write counts as a failure.
    check(std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size(), fmt::format("cannot write {}", path));
}

void write_png_rgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    PngCompression compression) {
    write_file(path, encode_png_rgba(width, height, rgba, compression));
}

void write_jpeg(const std::string& path, int width, int height, int components, const std::vector<std::uint8_t>& pixels) {
    check(components == 1 || components == 3, "a JPEG slide has 1 or 3 components");
    check_size(width, height, components, pixels);
    tjhandle compressor = tjInitCompress();
    check(compressor != nullptr, "TurboJPEG could not start a compressor");
    unsigned char* encoded = nullptr;
    unsigned long encoded_size = 0;
    // Pitch 0 means tightly packed rows. TurboJPEG allocates `encoded` itself, so the buffer is
    // copied into a vector for write_file and then released with tjFree.
    const int result = tjCompress2(compressor, pixels.data(), width, 0, height, components == 1 ? TJPF_GRAY : TJPF_RGB,
                                   &encoded, &encoded_size, components == 1 ? TJSAMP_GRAY : TJSAMP_444, jpeg_quality,
                                   TJFLAG_ACCURATEDCT);
    // The error text is read while the handle still exists, before tjDestroy.
    check(result == 0, fmt::format("TurboJPEG failed on {}: {}", path, tjGetErrorStr2(compressor)));
    write_file(path, std::vector<std::uint8_t>(encoded, encoded + encoded_size));
    tjFree(encoded);
    tjDestroy(compressor);
}

}  // namespace zeltra::slides
