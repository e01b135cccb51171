// The Windows release's zip, unpacked as a user would: the program without its debug
// information, both DLLs beside it, the text for Windows users, a notice for every library in
// it and libxmp's source. (The end-to-end test runs the unpacked program.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "headless/child_process.hpp"
#include "package/library_notices.hpp"
#include "wine/unpacked_release.hpp"

namespace zeltra {
namespace {

// Unpacked once per process, into a folder of its own: CTest runs each test in a process.
class WindowsRelease : public testing::Test {
protected:
    void SetUp() override {
        if (folder_.empty()) {
            folder_ = unpack_release(std::filesystem::temp_directory_path() /
                                     ("zeltra_windows_release_" + std::to_string(getpid())));
        }
        ASSERT_FALSE(folder_.empty());
    }
    static void TearDownTestSuite() {
        if (!folder_.empty()) std::filesystem::remove_all(folder_.parent_path());
    }

    static std::string read(const std::string& file) { return headless::read_file((folder_ / file).string()); }

    static inline std::filesystem::path folder_;
};

TEST_F(WindowsRelease, HoldsTheProgramItsDllsTheUsersTextAndTheNotices) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder_).string());
    }
    // The libraries in the program and the DLLs: each has its notice.
    for (const char* file : {"zeltra_demo.exe", "webgpu_wrapper.dll", "libxmp.dll", "README.txt", "notices/dawn.txt",
                             "notices/sdl2.txt", "notices/libpng.txt", "notices/zlib.txt", "notices/libjpeg-turbo.txt",
                             "notices/libxmp.txt", "notices/fmt.txt", "notices/glm.txt", "notices/tinyobjloader.txt",
                             "notices/mingw-w64.txt", "notices/gcc-runtime.txt", "notices/libsamplerate.txt"}) {
        EXPECT_EQ(files.count(file), 1u) << file << " is missing from the release";
    }
}

TEST_F(WindowsRelease, ProgramCarriesNoDebugInformation) {
    int status = -1;
    const auto sections = headless::run_and_capture(
        {"x86_64-w64-mingw32-objdump", "--section-headers", (folder_ / "zeltra_demo.exe").string()}, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(sections.find(".debug_"), std::string::npos) << sections;
}

TEST_F(WindowsRelease, NoticesCarryWhatTheLicencesAskFor) {
    EXPECT_NE(read("notices/libjpeg-turbo.txt").find("This software is based in part on the work of the Independent JPEG Group"),
              std::string::npos);
    EXPECT_NE(read("notices/sdl2.txt").find("       src/hidapi/*\nCopyright:"), std::string::npos) << "HIDAPI's BSD notice";
    const std::string libxmp = read("notices/libxmp.txt");
    EXPECT_NE(libxmp.find("GNU LESSER GENERAL PUBLIC LICENSE\n                       Version 2.1"), std::string::npos);
    EXPECT_NE(libxmp.find("you may replace libxmp.dll"), std::string::npos) << "how its LGPL is met";
    EXPECT_NE(read("notices/gcc-runtime.txt").find("GCC RUNTIME LIBRARY EXCEPTION"), std::string::npos);
}

// Dawn's notice: its BSD licence under its copyright line, each part compiled into the DLL named
// with its licence, and the text of each licence it names.
TEST_F(WindowsRelease, DawnsNoticeNamesWhatIsCompiledIntoItsDll) {
    const std::string notice = read("notices/dawn.txt");
    EXPECT_NE(notice.find("Copyright 2017-2023 The Dawn & Tint Authors\n\nRedistribution and use in source and binary forms"),
              std::string::npos)
        << "Dawn's copyright line above the BSD licence";
    const auto problems = package::notice_problems(notice, read("webgpu_wrapper.dll"));
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    const std::pair<const char*, const char*> licence_texts[] = {
        {"(BSD-3-clause)", "2. Redistributions in binary form must reproduce the above copyright notice,"},
        {"(MIT-Khronos)", "MODIFICATIONS TO THIS FILE MAY MEAN IT NO LONGER ACCURATELY REFLECTS"},
        {"(Apache-2.0)", "TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION"},
    };
    for (const auto& [licence, text] : licence_texts) {
        if (notice.find(licence) != std::string::npos) {
            EXPECT_NE(notice.find(text), std::string::npos) << "the notice names " << licence << " without its text";
        }
    }
}

// What the libxmp notice names as the source of libxmp.dll is in the release.
TEST_F(WindowsRelease, CarriesTheSourceOfLibxmpItsNoticeNames) {
    const std::string notice = read("notices/libxmp.txt");
    std::size_t source_files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "source" / "libxmp")) {
        const std::string name = entry.path().filename().string();
        ++source_files;
        EXPECT_NE(notice.find(name), std::string::npos) << name << " is not the source the notice names";
    }
    EXPECT_EQ(source_files, 3u) << "the .dsc, the original tarball and Debian's changes";
}

TEST_F(WindowsRelease, UsersTextSaysWhatTheProgramNeedsAndHowToQuit) {
    const std::string text = read("README.txt");
    for (const char* needed : {"Vulkan", "Visual C++ 2015-2022 Redistributable (x64)", "Escape"}) {
        EXPECT_NE(text.find(needed), std::string::npos) << needed;
    }
    EXPECT_NE(text.find("\r\n"), std::string::npos) << "Windows line ends";
}

}  // namespace
}  // namespace zeltra
