#include "base/program_libraries.hpp"

#include <windows.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"
#include "base/library_failure.hpp"

namespace zeltra {
namespace {

// Dawn's DLL imports these of the Visual C++ 2015-2022 runtime, which a fresh Windows lacks.
constexpr std::array<std::string_view, 3> runtime_files{"VCRUNTIME140.dll", "VCRUNTIME140_1.dll", "MSVCP140.dll"};

// The DLLs the program imports delay-loaded (cmake/DelayLoad.cmake) and the functions it calls
// from each that a replacement may lack. MinGW's linker leaves the image's delay-load directory
// empty, so the program cannot read them from its own image.
struct DelayLoaded {
    std::string_view file;
    std::vector<std::string_view> functions;
};

const std::array<DelayLoaded, 2> delay_loaded{
    DelayLoaded{"webgpu_wrapper.dll", {}},
    // What src/audio calls.
    DelayLoaded{"libxmp.dll",
                {"xmp_create_context", "xmp_free_context", "xmp_load_module_from_memory", "xmp_get_module_info",
                 "xmp_set_player", "xmp_start_player", "xmp_play_frame", "xmp_get_frame_info", "xmp_restart_module"}},
};

std::filesystem::path program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Loads without the system's error box, which older Windows shows for a missing DLL.
HMODULE load_quietly(const std::wstring& file, DWORD flags) {
    DWORD previous_mode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_mode);
    const HMODULE module = LoadLibraryExW(file.c_str(), nullptr, flags);
    const DWORD error = GetLastError();
    SetThreadErrorMode(previous_mode, nullptr);
    SetLastError(error);
    return module;
}

std::vector<std::string_view> missing_runtime_files() {
    std::vector<std::string_view> missing;
    for (const std::string_view file : runtime_files) {
        const HMODULE module = load_quietly(std::wstring(file.begin(), file.end()), 0);
        if (module == nullptr) missing.push_back(file);
        else FreeLibrary(module);
    }
    return missing;
}

std::string system_message(DWORD error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

}  // namespace

// Loaded from the program's own folder; the delay-load helper then finds each loaded under its name.
void load_program_libraries() {
    const auto folder = program_folder();
    for (const DelayLoaded& import : delay_loaded) {
        LibraryFailure failure;
        failure.file = import.file;
        failure.folder = utf8(folder);
        failure.present = true;
        const HMODULE module = load_quietly((folder / import.file).wstring(), LOAD_WITH_ALTERED_SEARCH_PATH);
        if (module == nullptr) {
            failure.error = GetLastError();
            failure.system_message = system_message(failure.error);
            failure.present = std::filesystem::exists(folder / import.file);
            failure.missing_runtime_files = missing_runtime_files();
            fatal_stop(library_failure_message(failure));
        }
        for (const std::string_view function : import.functions) {
            if (GetProcAddress(module, std::string(function).c_str()) == nullptr) {
                failure.missing_function = function;
                fatal_stop(library_failure_message(failure));
            }
        }
    }
}

}  // namespace zeltra
