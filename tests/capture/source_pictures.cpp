/*
 * Reads a picture file by its path under ZELTRA_SOURCE_DIR, decodes it and returns its RGBA bytes
 * only when it has the render size. A file that is unreadable, cannot be decoded or has the wrong
 * size adds a non-fatal test failure naming the path and returns an empty vector.
 */
#include "capture/source_pictures.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "demo/frame/render_size.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra::test {

std::vector<std::uint8_t> source_picture(const std::string& relative_path) {
    const std::string path = std::string(ZELTRA_SOURCE_DIR) + "/" + relative_path;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened and an empty file both give no bytes, so both are reported as
    // unreadable.
    if (bytes.empty()) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    Result<DecodedImage> decoded = decode_image(bytes);
    if (!decoded.ok()) {
        ADD_FAILURE() << path << ": " << decoded.error();
        return {};
    }
    if (decoded.value().width != RENDER_WIDTH || decoded.value().height != RENDER_HEIGHT) {
        ADD_FAILURE() << path << " is " << decoded.value().width << " x " << decoded.value().height;
        return {};
    }
    return std::move(decoded).value().rgba;
}

}  // namespace zeltra::test
