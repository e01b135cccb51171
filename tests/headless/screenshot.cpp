/*
 * Gets pictures of an X display as 8-bit RGB images, either by piping xwd into convert or by
 * reading the root window through Xlib. It reads and writes them as PNG with libpng's simplified
 * API. RgbImage samples are packed row by row, three bytes per pixel, which every function here
 * relies on when it steps by three. pixel_statistics and difference_of then sum up a picture or
 * the change between two.
 */
#include "headless/screenshot.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "headless/child_process.hpp"

namespace zeltra::headless {

bool save_screenshot(const std::string& display_name, const std::string& path) {
    int status = -1;
    // The path is passed as $0 of the shell script rather than spliced into it, so quotes or
    // spaces in the path don't change the command.
    run_and_capture({"sh", "-c", "xwd -root -silent | convert xwd:- \"$0\"", path}, &status,
                    {"DISPLAY=" + display_name});
    return status == 0;
}

RgbImage read_rgb_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    }
    // Asking for RGB after the header has been read makes libpng convert the file to three 8-bit
    // samples per pixel; PNG_IMAGE_SIZE then sizes the buffer for that format.
    image.format = PNG_FORMAT_RGB;
    RgbImage result{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    // A row stride of 0 means rows packed with no padding.
    if (png_image_finish_read(&image, nullptr, result.samples.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot decode " + path + ": " + image.message);
    }
    return result;
}

RgbImage grab_screen(const std::string& display_name) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (display == nullptr) throw std::runtime_error("cannot open display " + display_name);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    // Reads the whole root window, 1920 x 1080 on the VirtualDisplay.
    XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        XCloseDisplay(display);
        throw std::runtime_error("cannot read the screen of " + display_name);
    }
    RgbImage image{static_cast<std::uint32_t>(shot->width), static_cast<std::uint32_t>(shot->height), {}};
    image.samples.reserve(std::size_t{image.width} * image.height * 3);
    for (std::uint32_t y = 0; y < image.height; ++y) {
        for (std::uint32_t x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, static_cast<int>(x), static_cast<int>(y));
            // The fixed shifts take the masks to be 0xff0000, 0xff00 and 0xff, as on a 24-bit
            // TrueColor screen.
            image.samples.push_back(static_cast<std::uint8_t>((pixel & shot->red_mask) >> 16));
            image.samples.push_back(static_cast<std::uint8_t>((pixel & shot->green_mask) >> 8));
            image.samples.push_back(static_cast<std::uint8_t>(pixel & shot->blue_mask));
        }
    }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return image;
}

// Keeps every byte except the fourth of each pixel; for example R G B A R G B A becomes R G B R G
// B.
RgbImage rgb_of_rgba(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) {
    RgbImage image{width, height, {}};
    image.samples.reserve(rgba.size() / 4 * 3);
    for (std::size_t at = 0; at < rgba.size(); ++at) {
        if (at % 4 != 3) image.samples.push_back(rgba[at]);
    }
    return image;
}

bool write_rgb_png(const RgbImage& image, const std::string& path) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width;
    header.height = image.height;
    header.format = PNG_FORMAT_RGB;
    // A stride of 0 means the samples are packed rows.
    return png_image_write_to_file(&header, path.c_str(), 0, image.samples.data(), 0, nullptr) != 0;
}

PixelStatistics pixel_statistics(const RgbImage& image) {
    const auto& samples = image.samples;
    PixelStatistics statistics;
    statistics.pixel_count = std::uint64_t{image.width} * image.height;
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < samples.size(); at += 3) {
        const unsigned pixel_sum = unsigned{samples[at]} + samples[at + 1] + samples[at + 2];
        sum += pixel_sum;
        // A pixel counts as non-black if any of its channels is above zero.
        if (pixel_sum > 0) ++statistics.non_black_count;
    }
    // mean is taken per sample, not per pixel: an all-white image gives 255, not 765. An empty
    // image leaves mean untouched.
    if (!samples.empty()) statistics.mean = static_cast<double>(sum) / static_cast<double>(samples.size());
    return statistics;
}

PictureDifference difference_of(const RgbImage& first, const RgbImage& second) {
    if (first.width != second.width || first.height != second.height) {
        throw std::invalid_argument("pictures of " + std::to_string(first.width) + " x " + std::to_string(first.height) +
                                    " and " + std::to_string(second.width) + " x " + std::to_string(second.height));
    }
    PictureDifference difference;
    for (std::size_t at = 0; at < first.samples.size(); at += 3) {
        int largest = 0;
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            // A pixel's difference is its largest channel difference, so pixels counts the pixels
            // that differ in any channel, and largest is the worst channel difference anywhere.
            largest = std::max(largest, std::abs(int{first.samples[channel]} - int{second.samples[channel]}));
        }
        if (largest > 0) ++difference.pixels;
        difference.largest = std::max(difference.largest, largest);
    }
    return difference;
}

PixelStatistics pixel_statistics(const std::string& path) { return pixel_statistics(read_rgb_png(path)); }

}  // namespace zeltra::headless
