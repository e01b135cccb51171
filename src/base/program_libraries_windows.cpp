#include "base/program_libraries.hpp"

#include <windows.h>

#include <array>
#include <cstddef>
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

struct DelayImport {
    std::string file;
    std::vector<std::string> functions;
};

// The program's own delay-load table, as the linker wrote it into the loaded image: each DLL and
// the functions called from it by name.
std::vector<DelayImport> delay_imports() {
    const auto* image = reinterpret_cast<const std::byte*>(GetModuleHandleW(nullptr));
    const auto at = [image](std::uint64_t offset) { return image + offset; };
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS64*>(at(static_cast<std::uint64_t>(dos.e_lfanew)));
    const IMAGE_DATA_DIRECTORY& table = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT];
    std::vector<DelayImport> imports;
    if (table.VirtualAddress == 0) return imports;
    for (auto* library = reinterpret_cast<const IMAGE_DELAYLOAD_DESCRIPTOR*>(at(table.VirtualAddress));
         library->DllNameRVA != 0; ++library) {
        DelayImport import{reinterpret_cast<const char*>(at(library->DllNameRVA)), {}};
        for (auto* entry = reinterpret_cast<const IMAGE_THUNK_DATA64*>(at(library->ImportNameTableRVA));
             entry->u1.AddressOfData != 0; ++entry) {
            if (IMAGE_SNAP_BY_ORDINAL64(entry->u1.Ordinal)) continue;
            import.functions.emplace_back(reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(at(entry->u1.AddressOfData))->Name);
        }
        imports.push_back(std::move(import));
    }
    return imports;
}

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
    for (const DelayImport& import : delay_imports()) {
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
        for (const std::string& function : import.functions) {
            if (GetProcAddress(module, function.c_str()) == nullptr) {
                failure.missing_function = function;
                fatal_stop(library_failure_message(failure));
            }
        }
    }
}

}  // namespace zeltra
