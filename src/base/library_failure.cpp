/*
 * Turns a LibraryFailure into one line of advice for the user. library_failure_message looks up
 * the file's remedy, then tests in turn for an absent file, a missing exported function, missing
 * runtime files, a runtime that is too old and finally a general load error. The first case that
 * matches decides the text.
 */
#include "base/library_failure.hpp"

#include <array>

namespace zeltra {
namespace {

struct KnownLibrary {
    std::string_view file;
    bool needs_visual_cpp_runtime;
    // What puts a good copy back.
    std::string_view remedy;
};

constexpr std::string_view unpack_again =
    "it comes with zeltra_demo.exe; unpack the whole release into one folder and run the program there";

constexpr std::array known_libraries{
    KnownLibrary{"webgpu_wrapper.dll", true, unpack_again},
    // Its notice invites users to put their own build in its place.
    KnownLibrary{"libxmp.dll", false,
                 "put back the libxmp.dll that came with zeltra_demo.exe, or a 64-bit Windows build of libxmp "
                 "4.5 or later (see notices/libxmp.txt)"},
};

KnownLibrary known(std::string_view file) {
    for (const KnownLibrary& library : known_libraries) {
        if (library.file == file) return library;
    }
    // A file not in the list gets the unpack advice and is taken as not needing the runtime.
    return KnownLibrary{file, false, unpack_again};
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For three names, the first gets no separator, the second ", " and the last " and ",
        // giving "A, B and C"; an empty list gives an empty string.
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::string runtime_advice(std::string_view file) {
    return std::string(file) + " needs the Microsoft Visual C++ 2015-2022 Redistributable (x64); install it from " +
           std::string(visual_cpp_runtime_download);
}

}  // namespace

std::string library_failure_message(const LibraryFailure& failure) {
    const KnownLibrary library = known(failure.file);
    const std::string file(failure.file);
    // An absent file is reported before any load error, since nothing was loaded.
    if (!failure.present) return file + " is missing from " + failure.folder + ": " + std::string(library.remedy);
    if (!failure.missing_function.empty()) {
        return file + " in " + failure.folder + " has no function " + failure.missing_function +
               ", which zeltra_demo.exe calls: it is not a build the program can use; " + std::string(library.remedy);
    }
    // The runtime checks apply only to libraries marked as needing the runtime; for the others,
    // the runtime fields are ignored.
    if (library.needs_visual_cpp_runtime && !failure.missing_runtime_files.empty()) {
        const auto& missing = failure.missing_runtime_files;
        return listed(missing) + (missing.size() == 1 ? " is" : " are") + " missing: " + runtime_advice(failure.file);
    }
    // The runtime is there, but a function the DLL imports from it is not: a runtime older than the DLL.
    if (library.needs_visual_cpp_runtime && failure.error == error_procedure_not_found) {
        return "the Visual C++ runtime of this Windows is too old for " + file + " (" + failure.system_message +
               "): update the Microsoft Visual C++ 2015-2022 Redistributable (x64); install the current one from " +
               std::string(visual_cpp_runtime_download);
    }
    // Only error_bad_exe_format gets the wording about 64-bit Windows; every other code, including
    // module-not-found for a file that is present, gets the general wording.
    const std::string reason = failure.error == error_bad_exe_format
                                   ? " is not a DLL for 64-bit Windows ("
                                   : " cannot be loaded (";
    return file + " in " + failure.folder + reason + failure.system_message + "): " + std::string(library.remedy);
}

}  // namespace zeltra
