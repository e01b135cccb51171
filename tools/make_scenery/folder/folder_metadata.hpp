#pragma once
// A folder's metadata file of our own layout: where a file browser puts each entry's icon.
//
// All numbers big-endian.
//   magic        4 bytes  FE 'Z' 'F' 'M' (FE never occurs in UTF-8, so the file is not text)
//   version      u16      1
//   count        u16      number of records
//   per record:  u16 name length in UTF-16 code units, the name in UTF-16,
//                4 bytes attribute code "Iloc", i32 x, i32 y of the icon in the folder window
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::scenery {

struct IconPlacement {
    std::string name;  // ASCII
    std::int32_t x;
    std::int32_t y;
};

// Icons in one row, in the given order, a fixed step apart.
std::vector<IconPlacement> place_icons_in_row(const std::vector<std::string>& names);

std::vector<std::uint8_t> encode_folder_metadata(const std::vector<IconPlacement>& icons);

}  // namespace zeltra::scenery
