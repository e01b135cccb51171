/*
 * Drops every CR from captured output and writes a host path as Wine's Z: drive shows it.
 */
#include "wine/windows_output.hpp"

#include <algorithm>

namespace zeltra {

std::string unix_lines(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::string windows_path(const std::filesystem::path& path) {
    // For example, /tmp/a becomes Z:\tmp\a once the slashes are turned.
    std::string text = "Z:" + std::filesystem::absolute(path).string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

}  // namespace zeltra
