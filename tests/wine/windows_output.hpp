#pragma once
// What a Windows program under Wine writes and sees, in the forms a test compares.
#include <filesystem>
#include <string>

namespace zeltra {

// A Windows program's standard streams are in text mode, which ends each line in CR LF.
std::string unix_lines(std::string text);

// The path as a Windows program under Wine sees it, on Wine's drive Z:.
std::string windows_path(const std::filesystem::path& path);

}  // namespace zeltra
