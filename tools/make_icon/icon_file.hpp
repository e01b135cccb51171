#pragma once
// The program's icon file, every size the Windows shell asks for in one .ico.
#include <cstdint>
#include <vector>

namespace zeltra::icon {

std::vector<std::uint8_t> program_icon_file();

}  // namespace zeltra::icon
