/*
 * Writes a byte span or text to a file, replacing what was there, and stops fatally on failure.
 */
#include "file_output.hpp"

#include <fstream>

#include "base/fatal.hpp"

namespace zeltra::scenery {

void write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing first lets a failed final flush show in good().
    file.close();
    check(file.good(), "could not write " + path.string());
}

void write_file(const std::filesystem::path& path, std::string_view text) {
    write_file(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zeltra::scenery
