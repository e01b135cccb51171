#pragma once
// Writing a generated asset: the whole file or a fatal stop naming the path.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace zeltra::scenery {

void write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void write_file(const std::filesystem::path& path, std::string_view text);

}  // namespace zeltra::scenery
