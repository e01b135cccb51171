#pragma once
// What the user is told when a DLL that comes beside the Windows program cannot be used: the
// file, what is wrong with it and what to do. Plain data in, text out, so every case is tested on
// both platforms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeltra {

// Windows' error codes from loading a DLL that matter here.
inline constexpr std::uint32_t error_module_not_found = 126;  // ERROR_MOD_NOT_FOUND
inline constexpr std::uint32_t error_procedure_not_found = 127;  // ERROR_PROC_NOT_FOUND
inline constexpr std::uint32_t error_bad_exe_format = 193;  // ERROR_BAD_EXE_FORMAT

inline constexpr std::string_view visual_cpp_runtime_download = "https://aka.ms/vs/17/release/vc_redist.x64.exe";

struct LibraryFailure {
    std::string_view file;  // "libxmp.dll"
    std::string folder;  // the program's, where the file belongs
    bool present = false;  // the file is in `folder`
    std::uint32_t error = 0;  // from loading it; 0 when it loaded
    std::string system_message;  // Windows' words for `error`
    // Of the Visual C++ runtime that `file` needs, what this Windows lacks.
    std::vector<std::string_view> missing_runtime_files;
    // Loaded, it lacks this function, which the program calls.
    std::string missing_function;
};

std::string library_failure_message(const LibraryFailure& failure);

}  // namespace zeltra
