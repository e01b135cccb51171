#pragma once
// Serialises a Module to the bytes of an XM file, format version 0x0104.
#include <cstdint>
#include <vector>

#include "xm_module.hpp"

namespace zeltra::xm {

// Stops with a message naming the field when the module breaks a limit of the format.
std::vector<std::uint8_t> write_module(const Module& module);

}  // namespace zeltra::xm
