#pragma once
// The Windows icon file format: a directory of images, here each a PNG (Windows Vista and later
// read PNG images of every size).
#include <cstdint>
#include <vector>

namespace zeltra::icon {

struct IconImage {
    int size = 0;                    // width and height in pixels, 1 to 256
    std::vector<std::uint8_t> png;  // the image as a PNG file, 32-bit RGBA
};

// The .ico file's bytes: the directory, then the images in the given order.
std::vector<std::uint8_t> ico_file(const std::vector<IconImage>& images);

}  // namespace zeltra::icon
