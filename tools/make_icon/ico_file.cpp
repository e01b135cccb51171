/*
 * Assembles an .ico file in memory: a 6-byte header, one 16-byte directory entry per image, then
 * the PNG bytes in the same order. Each entry's offset is the running total of the directory and
 * the images before it.
 */
#include "make_icon/ico_file.hpp"

#include "base/fatal.hpp"

namespace zeltra::icon {
namespace {

constexpr std::uint32_t directory_size = 6;
constexpr std::uint32_t entry_size = 16;

// Little-endian, low byte first; bits above 16 are dropped.
void put_u16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void put_u32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    put_u16(bytes, value & 0xffff);
    put_u16(bytes, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> ico_file(const std::vector<IconImage>& images) {
    check(!images.empty() && images.size() < 0x10000, "an icon file holds 1 to 65535 images");
    std::vector<std::uint8_t> bytes;
    put_u16(bytes, 0);  // reserved
    put_u16(bytes, 1);  // an icon, not a cursor
    put_u16(bytes, static_cast<std::uint32_t>(images.size()));
    // The first image starts right after the directory: with six images, 6 + 16 × 6 = 102.
    auto offset = static_cast<std::uint32_t>(directory_size + entry_size * images.size());
    for (const IconImage& image : images) {
        check(image.size >= 1 && image.size <= 256, "an icon image is 1 to 256 pixels wide");
        // 256 is written as 0, the byte's wrap.
        bytes.push_back(static_cast<std::uint8_t>(image.size & 0xff));
        // The height repeats the width, because every image is square.
        bytes.push_back(static_cast<std::uint8_t>(image.size & 0xff));
        bytes.push_back(0);  // no palette
        bytes.push_back(0);  // reserved
        put_u16(bytes, 1);   // colour planes
        put_u16(bytes, 32);  // bits per pixel
        put_u32(bytes, static_cast<std::uint32_t>(image.png.size()));
        put_u32(bytes, offset);
        offset += static_cast<std::uint32_t>(image.png.size());
    }
    for (const IconImage& image : images) bytes.insert(bytes.end(), image.png.begin(), image.png.end());
    return bytes;
}

}  // namespace zeltra::icon
