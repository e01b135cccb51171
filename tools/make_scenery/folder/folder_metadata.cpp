/*
 * Lays out icons in one row and encodes them big-endian in the record layout the header describes;
 * put_i32 builds on put_u16, which writes the high byte first.
 */
#include "folder/folder_metadata.hpp"

#include <limits>

#include "base/fatal.hpp"

namespace zeltra::scenery {

namespace {

constexpr std::int32_t icon_step = 128;
constexpr std::int32_t first_icon_centre = 64;

void put_u16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

void put_i32(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The two's-complement bits go out high half first, so -1 becomes FF FF FF FF.
    put_u16(bytes, bits >> 16);
    put_u16(bytes, bits & 0xFFFFu);
}

}  // namespace

std::vector<IconPlacement> place_icons_in_row(const std::vector<std::string>& names) {
    std::vector<IconPlacement> icons;
    std::int32_t x = first_icon_centre;
    for (const std::string& name : names) {
        // Three names give x = 64, 192, 320, all at y = 64.
        icons.push_back({name, x, first_icon_centre});
        x += icon_step;
    }
    return icons;
}

std::vector<std::uint8_t> encode_folder_metadata(const std::vector<IconPlacement>& icons) {
    check(icons.size() <= std::numeric_limits<std::uint16_t>::max(), "too many folder entries for one metadata file");
    std::vector<std::uint8_t> bytes = {0xFE, 'Z', 'F', 'M'};
    put_u16(bytes, 1);
    put_u16(bytes, static_cast<std::uint32_t>(icons.size()));
    for (const IconPlacement& icon : icons) {
        check(icon.name.size() <= std::numeric_limits<std::uint16_t>::max(), "folder entry name too long: " + icon.name);
        put_u16(bytes, static_cast<std::uint32_t>(icon.name.size()));
        for (const char c : icon.name) {
            // An ASCII character is one UTF-16 code unit equal to its byte, so the length written
            // above is also the code-unit count.
            check(static_cast<unsigned char>(c) < 0x80, "folder entry name is not ASCII: " + icon.name);
            put_u16(bytes, static_cast<unsigned char>(c));
        }
        bytes.insert(bytes.end(), {'I', 'l', 'o', 'c'});
        put_i32(bytes, icon.x);
        put_i32(bytes, icon.y);
    }
    return bytes;
}

}  // namespace zeltra::scenery
