// The Debian package as a user gets it: installed with apt on this machine, the program run
// from the PATH headless (its own Xvfb display, PulseAudio null sink and lavapipe), then purged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/credits.hpp"
#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"
#include "headless/child_process.hpp"
#include "headless/sink_recording.hpp"
#include "music/heard_music.hpp"
#include "package/installed_package.hpp"
#include "package/library_notices.hpp"
#include "package/package_libraries.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;

const std::string package_name = "zeltra-demo";

// Installed once for every test here, and purged when they are done, passed or not.
class PackageEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        installation = std::make_unique<package::InstalledPackage>(package_name, ZELTRA_DEBIAN_PACKAGE,
                                                                   artefacts_folder() / "package");
    }
    void TearDown() override {
        const auto problem = installation->purge();
        EXPECT_TRUE(problem.empty()) << problem;
        installation.reset();
    }

    static inline std::unique_ptr<package::InstalledPackage> installation;
};

void assert_installed() {
    ASSERT_TRUE(PackageEnvironment::installation->problem().empty()) << PackageEnvironment::installation->problem();
}

class InstalledProgramTest : public ProgramTest {
protected:
    InstalledProgramTest() { command_ = {"zeltra-demo"}; }
    void SetUp() override { assert_installed(); }
};

TEST_F(InstalledProgramTest, PlaysFromThePathWithOnlyTheLibrariesOfItsDependencies) {
    start("package_escape", {"ZELTRA_LOG=info", "ZELTRA_LOG_STYLE=never", testing::sound_server_latency});
    ASSERT_FALSE(window_.empty());
    EXPECT_TRUE(program_stdout().starts_with(CREDITS_TEXT)) << program_stdout();

    headless::SinkRecording recording(sound_, (artefacts_folder() / "package_sound.raw").string());
    const auto shown = wait_for_first_slide("package_show", 300s);
    EXPECT_TRUE(is_lit(shown)) << "mean " << shown.mean << ", " << shown.non_black_count << " pixels not black";
    // By now Dawn has opened the Vulkan loader and the driver, and SDL the sound server's
    // library: all the program loads.
    const auto outside = package::libraries_outside_dependencies(program_->pid(), package_name, ZELTRA_SOFTWARE_VULKAN_ICD);
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
    let_music_play();
    // A fresh sink may hold back the first stream for up to two seconds.
    std::this_thread::sleep_for(4s);
    const std::vector<float> heard = recording.stop();
    // The music starts after the window appears, so no more of it has played than was recorded.
    const double recorded_seconds = static_cast<double>(heard.size() / 2) / recording.rate();
    const testing::HeardMusic music = testing::hear_music(heard, recording.rate(), recording.rate(), recorded_seconds + 2.0);
    EXPECT_GE(music.match.matched_seconds, 2.5)
        << "of the music in " << recorded_seconds << " s recorded; best window correlation " << music.match.best_correlation;

    xdotool({"key", "Escape"});
    // Read between frames, which a busy machine draws seconds apart.
    expect_clean_exit(120s);
    EXPECT_EQ(program_stdout(), CREDITS_TEXT) << "nothing but the credits goes to standard output";
    expect_in_order(program_stderr(), {" INFO  zeltra_demo] hello world!", " INFO  zeltra_demo] Setting up the GPU",
                                       " INFO  zeltra_demo] Adapter ", " INFO  zeltra_demo] Surface formats",
                                       " INFO  zeltra_demo::demo] loading slides/0.png", " frames per second\n"});
}

class InstalledPackageTest : public ::testing::Test {
protected:
    void SetUp() override { assert_installed(); }

    // Where the program and Dawn's library are installed.
    static std::filesystem::path program_folder() {
        return std::filesystem::canonical("/usr/bin/" + package_name).parent_path();
    }
};

TEST_F(InstalledPackageTest, CarriesTheNoticesOfWhatItShipsInItsDocFolder) {
    const std::filesystem::path doc_folder = "/usr/share/doc/" + package_name;
    const auto copyright = headless::read_file(doc_folder / "copyright");
    ASSERT_FALSE(copyright.empty()) << doc_folder / "copyright" << " is missing or empty";
    // Every file the package carries beside the program has its paragraph.
    for (const auto& file : std::filesystem::directory_iterator(program_folder())) {
        const auto pattern = "/zeltra-demo/" + file.path().filename().string() + "\n";
        EXPECT_NE(copyright.find(pattern), std::string::npos) << "no Files: paragraph for " << file.path();
    }
}

// Dawn's paragraph names its BSD licence, and each part compiled into the installed library with
// the licence the paragraph's License field lists.
TEST_F(InstalledPackageTest, CopyrightOfDawnsLibraryNamesWhatIsCompiledIntoIt) {
    const auto copyright = headless::read_file("/usr/share/doc/" + package_name + "/copyright");
    const auto start = copyright.find("Files: usr/lib/*/zeltra-demo/libwebgpu_wrapper.so\n");
    ASSERT_NE(start, std::string::npos) << copyright;
    const std::string paragraph = copyright.substr(start, copyright.find("\n\n", start) - start);
    EXPECT_NE(paragraph.find("\nCopyright: 2017-2023 The Dawn & Tint Authors\n"), std::string::npos) << paragraph;

    const auto library_path = program_folder() / "libwebgpu_wrapper.so";
    const auto library = headless::read_file(library_path.string());
    ASSERT_FALSE(library.empty()) << library_path;
    const auto problems = package::notice_problems(paragraph, library);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    const auto licence_start = paragraph.find("\nLicense: ");
    ASSERT_NE(licence_start, std::string::npos) << paragraph;
    const std::string licence_field = paragraph.substr(licence_start, paragraph.find('\n', licence_start + 1) - licence_start);
    for (const auto& part : package::parts_in(library)) {
        EXPECT_NE(licence_field.find(part.licence), std::string::npos)
            << "the License field lacks " << part.licence << ", the licence of " << part.name << ": " << licence_field;
    }
}

}  // namespace
}  // namespace zeltra

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new zeltra::PackageEnvironment);
    return RUN_ALL_TESTS();
}
