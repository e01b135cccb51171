/*
 * Checks the exact one-line message library_failure_message builds from a LibraryFailure when a
 * DLL the program needs will not load or lacks a function. Each row gives the DLL's name, its
 * folder, a flag that is false only where the file itself is missing, an error code with its
 * system text, the runtime files found missing, and a missing function's name. The expected
 * message has to match the built one exactly. The advice strings below show which ending goes with
 * which DLL.
 */
#include "base/library_failure.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zeltra {
namespace {

// Named in each message about the DLL file itself, but never in the messages about runtime files.
const std::string folder = "C:\\Games\\zeltra";
// System text that the message repeats in parentheses, just as it is given.
const std::string procedure = "The specified procedure could not be found.";
// The ending used when every runtime file is present but one lacks a function that
// webgpu_wrapper.dll imports.
const std::string update_runtime =
    "update the Microsoft Visual C++ 2015-2022 Redistributable (x64); install the current one from "
    "https://aka.ms/vs/17/release/vc_redist.x64.exe";
// The ending used when runtime files are missing. It names webgpu_wrapper.dll, because that DLL is
// the one the runtime is loaded for.
const std::string install_runtime =
    "webgpu_wrapper.dll needs the Microsoft Visual C++ 2015-2022 Redistributable (x64); install it from "
    "https://aka.ms/vs/17/release/vc_redist.x64.exe";
// The ending of every webgpu_wrapper.dll message that is not about the runtime.
const std::string unpack_again =
    "it comes with zeltra_demo.exe; unpack the whole release into one folder and run the program there";
// The ending of every libxmp.dll message, whatever went wrong.
const std::string replace_libxmp =
    "put back the libxmp.dll that came with zeltra_demo.exe, or a 64-bit Windows build of libxmp 4.5 or later "
    "(see notices/libxmp.txt)";

// `what` labels the row when it fails, and `message` is the full expected text.
struct FailureCase {
    const char* what;
    LibraryFailure failure;
    std::string message;
};

class LibraryFailures : public testing::TestWithParam<FailureCase> {};

// The whole string is compared, so a change of a single word in the advice fails the matching
// rows.
TEST_P(LibraryFailures, NameTheFileAndWhatToDo) {
    const auto& c = GetParam();
    EXPECT_EQ(library_failure_message(c.failure), c.message) << c.what;
}

// Missing runtime files outrank the error code, and several of them are joined with ", " and a
// final " and ". A row with code 0, empty text and a function name yields the "has no function"
// message instead.
INSTANTIATE_TEST_SUITE_P(
    Table, LibraryFailures,
    testing::Values(
        FailureCase{"Dawn's DLL missing",
                    {"webgpu_wrapper.dll", folder, false, error_module_not_found, "x", {}, ""},
                    "webgpu_wrapper.dll is missing from " + folder + ": " + unpack_again},
        FailureCase{"libxmp's DLL missing",
                    {"libxmp.dll", folder, false, error_module_not_found, "x", {}, ""},
                    "libxmp.dll is missing from " + folder + ": " + replace_libxmp},
        // Files of the runtime missing: they are named, whatever the error.
        FailureCase{"no Visual C++ runtime",
                    {"webgpu_wrapper.dll", folder, true, error_module_not_found, "x",
                     {"VCRUNTIME140.dll", "VCRUNTIME140_1.dll", "MSVCP140.dll"}, ""},
                    "VCRUNTIME140.dll, VCRUNTIME140_1.dll and MSVCP140.dll are missing: " + install_runtime},
        FailureCase{"one file of the runtime missing",
                    {"webgpu_wrapper.dll", folder, true, error_module_not_found, "x", {"VCRUNTIME140_1.dll"}, ""},
                    "VCRUNTIME140_1.dll is missing: " + install_runtime},
        // All of the runtime there, but a function Dawn imports from it is not.
        FailureCase{"a Visual C++ runtime too old",
                    {"webgpu_wrapper.dll", folder, true, error_procedure_not_found, procedure, {}, ""},
                    "the Visual C++ runtime of this Windows is too old for webgpu_wrapper.dll (" + procedure + "): " +
                        update_runtime},
        // libxmp needs no Visual C++ runtime: a DLL it imports lacks a function.
        FailureCase{"a libxmp.dll built for another Windows",
                    {"libxmp.dll", folder, true, error_procedure_not_found, procedure, {}, ""},
                    "libxmp.dll in " + folder + " cannot be loaded (" + procedure + "): " + replace_libxmp},
        FailureCase{"a 32-bit libxmp.dll",
                    {"libxmp.dll", folder, true, error_bad_exe_format, "%1 is not a valid Win32 application.", {}, ""},
                    "libxmp.dll in " + folder + " is not a DLL for 64-bit Windows (%1 is not a valid Win32 "
                    "application.): " + replace_libxmp},
        FailureCase{"a libxmp.dll without a function the program calls",
                    {"libxmp.dll", folder, true, 0, "", {}, "xmp_play_frame"},
                    "libxmp.dll in " + folder + " has no function xmp_play_frame, which zeltra_demo.exe calls: it is "
                    "not a build the program can use; " + replace_libxmp},
        FailureCase{"a Dawn's DLL of another version",
                    {"webgpu_wrapper.dll", folder, true, 0, "", {}, "wgpuInstanceRequestAdapter"},
                    "webgpu_wrapper.dll in " + folder + " has no function wgpuInstanceRequestAdapter, which "
                    "zeltra_demo.exe calls: it is not a build the program can use; " + unpack_again},
        FailureCase{"Dawn's DLL damaged",
                    {"webgpu_wrapper.dll", folder, true, error_bad_exe_format, "%1 is not a valid Win32 application.",
                     {}, ""},
                    "webgpu_wrapper.dll in " + folder + " is not a DLL for 64-bit Windows (%1 is not a valid Win32 "
                    "application.): " + unpack_again}));

}  // namespace
}  // namespace zeltra
