#include "gpu/dawn_library.hpp"

#include <windows.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"

namespace zeltra::gpu {
namespace {

constexpr std::string_view dawn_file = "webgpu_wrapper.dll";
// What webgpu_wrapper.dll imports of the Visual C++ 2015-2022 runtime, which a fresh Windows lacks.
constexpr std::array<std::string_view, 3> runtime_files{"VCRUNTIME140.dll", "VCRUNTIME140_1.dll", "MSVCP140.dll"};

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

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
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

// Why the DLL beside the program would not load, in words that say what to do.
std::string load_failure(const std::filesystem::path& folder, DWORD error) {
    if (!std::filesystem::exists(folder / dawn_file)) {
        return std::string(dawn_file) + " is missing from " + utf8(folder) +
               ": it comes with zeltra_demo.exe; unpack the whole release into one folder and run the program there";
    }
    const auto missing = missing_runtime_files();
    if (!missing.empty()) {
        return listed(missing) + (missing.size() == 1 ? " is" : " are") + " missing: " + std::string(dawn_file) +
               " needs the Microsoft Visual C++ 2015-2022 Redistributable (x64); install it from "
               "https://aka.ms/vs/17/release/vc_redist.x64.exe";
    }
    return std::string(dawn_file) + " cannot be loaded: " + system_message(error);
}

}  // namespace

// Loaded from the program's own folder; the calls through the delay-load library then find it
// loaded under its name.
void load_dawn_library() {
    const auto folder = program_folder();
    if (load_quietly((folder / dawn_file).wstring(), LOAD_WITH_ALTERED_SEARCH_PATH) == nullptr) {
        fatal_stop(load_failure(folder, GetLastError()));
    }
}

}  // namespace zeltra::gpu
