/*
 * Unpacks the zip named by ZELTRA_WINDOWS_RELEASE with the unzip command into a freshly emptied
 * folder; a missing zip or a failed unzip is reported as a test failure.
 */
#include "wine/unpacked_release.hpp"

#include <gtest/gtest.h>

#include "headless/child_process.hpp"

namespace zeltra {

std::filesystem::path unpack_release(const std::filesystem::path& folder) {
    const std::filesystem::path zip = ZELTRA_WINDOWS_RELEASE;
    if (!std::filesystem::exists(zip)) {
        ADD_FAILURE() << zip << " is missing: cmake --build build-windows --target package";
        return {};
    }
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int status = -1;
    headless::run_and_capture({"unzip", "-q", zip.string(), "-d", folder.string()}, &status);
    if (status != 0) {
        ADD_FAILURE() << "unzip " << zip << " failed";
        return {};
    }
    // The zip must hold a folder named after its own stem: x.zip unpacked into f gives f/x.
    return folder / zip.stem();
}

}  // namespace zeltra
