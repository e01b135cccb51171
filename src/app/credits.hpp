#pragma once
#include <string_view>

namespace zeltra {

// Written to standard output once, before anything else; the indents centre the block over
// its longest line.
inline constexpr std::string_view CREDITS_TEXT =
    "             ZELTRA\n"
    "\n"
    "        a demo by Morvek\n"
    "       at Faldera in 2024\n"
    "      C++20, Dawn & WebGPU\n"
    "XM by compose_music, make_slides\n"
    "\n"
    "      meant to run on Windows\n"
    "      and on Linux and macOS\n"
    "     thank you for watching <3\n"
    "\n";

}  // namespace zeltra
