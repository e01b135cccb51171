// What the built Windows program carries and imports, read back out of the file as Windows
// reads it: the manifest, version information and icon among its resources (wrestool, from
// icoutils), and the DLLs the loader must find before the program runs (objdump).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/child_process.hpp"

namespace zeltra {
namespace {

const std::string program = ZELTRA_WINDOWS_PROGRAM;

std::string run(const std::vector<std::string>& arguments) {
    int status = -1;
    std::string output = headless::run_and_capture(arguments, &status);
    std::string command;
    for (const auto& argument : arguments) command += argument + " ";
    EXPECT_EQ(status, 0) << command << "failed";
    return output;
}

// One resource of the program, by type and name, as its bytes.
std::string resource(const std::string& type, const std::string& name) {
    return run({"wrestool", "--extract", "--raw", "--type=" + type, "--name=" + name, program});
}

// The text between <element ...> and </element>, or "(none)".
std::string element_text(const std::string& xml, const std::string& element) {
    const auto open = xml.find("<" + element + " ");
    if (open == std::string::npos) return "(none)";
    const auto begin = xml.find('>', open) + 1;
    return xml.substr(begin, xml.find("</" + element + ">", begin) - begin);
}

std::string utf16(const std::string& text) {
    std::string wide;
    for (const char c : text) wide += std::string{c, '\0'};
    return wide;
}

std::uint32_t u32_at(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

class WindowsResources : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(program)) << program << " is missing: run scripts/build-windows.sh";
    }
};

TEST_F(WindowsResources, ManifestDeclaresPerMonitorV2AwarenessAndWindows10) {
    const std::string manifest = resource("24", "1");
    EXPECT_EQ(element_text(manifest, "dpiAwareness"), "PerMonitorV2, PerMonitor") << manifest;
    EXPECT_EQ(element_text(manifest, "dpiAware"), "true/pm") << "what Windows 8.1 reads";
    EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos)
        << "Windows 10 and 11 among the supported versions:\n" << manifest;
}

TEST_F(WindowsResources, VersionInformationIsTheProjectsVersion) {
    const std::string version = resource("16", "1");
    // VS_FIXEDFILEINFO starts with its signature; file and product versions follow as
    // major << 16 | minor, patch << 16 | build.
    const std::string signature{'\xbd', '\x04', '\xef', '\xfe'};
    const auto fixed = version.find(signature);
    ASSERT_NE(fixed, std::string::npos) << "no VS_FIXEDFILEINFO";
    const std::uint32_t expected_high = (ZELTRA_VERSION_MAJOR << 16) | ZELTRA_VERSION_MINOR;
    const std::uint32_t expected_low = ZELTRA_VERSION_PATCH << 16;
    EXPECT_EQ(u32_at(version, fixed + 8), expected_high) << "file version";
    EXPECT_EQ(u32_at(version, fixed + 12), expected_low) << "file version";
    EXPECT_EQ(u32_at(version, fixed + 16), expected_high) << "product version";
    EXPECT_EQ(u32_at(version, fixed + 20), expected_low) << "product version";
    for (const std::string& text : {std::string("ProductVersion"), std::string(ZELTRA_VERSION), std::string("zeltra demo"),
                                    std::string("zeltra_demo.exe")}) {
        EXPECT_NE(version.find(utf16(text)), std::string::npos) << "\"" << text << "\" among the version strings";
    }
}

TEST_F(WindowsResources, IconIsTheCommittedOne) {
    const std::string committed = headless::read_file(ZELTRA_SOURCE_DIR "/src/app/zeltra_demo.ico");
    std::string icon = run({"wrestool", "--extract", "--type=14", program});
    // wrestool 0.32 ends the .ico it rebuilds with zeros, as many as the icon group has bytes.
    if (icon.size() > committed.size() && icon.find_first_not_of('\0', committed.size()) == std::string::npos) {
        icon.resize(committed.size());
    }
    EXPECT_TRUE(icon == committed) << "the icon group read back as a .ico differs from src/app/zeltra_demo.ico";
}

// The loader refuses a program whose imported DLL is missing before it can say a word: Dawn's
// and libxmp's functions must come through delay-load thunks, which name them for the program to
// look up itself (GNU ld lists no delay-load directory in the headers). libxmp stays a DLL of its
// own, which users may replace: the release's tests run the program without it.
TEST_F(WindowsResources, ImportsDawnAndLibxmpOnlyThroughDelayLoadThunks) {
    const std::string headers = run({"x86_64-w64-mingw32-objdump", "-p", program});
    EXPECT_EQ(headers.find("DLL Name: webgpu_wrapper.dll"), std::string::npos) << "Dawn imported at load time";
    EXPECT_EQ(headers.find("DLL Name: libxmp.dll"), std::string::npos) << "libxmp imported at load time";
    EXPECT_NE(headless::read_file(program).find(std::string("wgpuCreateInstance\0", 19)), std::string::npos)
        << "no delay-load thunk names Dawn's functions";
}

}  // namespace
}  // namespace zeltra
