// The build step that compiles a folder into the program, on a small fixture folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/embedded_dir.hpp"

namespace zeltra {
// The tests index into the returned root by position, so the order checked in the first test also
// fixes which entry each index names.
EmbeddedDir embedded_fixture();  // generated from tests/resources/fixture_tree

namespace {

// Collects each entry's path in stored order, so an order mistake shows up in a single vector
// comparison.
std::vector<std::string_view> paths_of(EmbeddedDir entries) {
    std::vector<std::string_view> paths;
    for (const auto& entry : entries) paths.push_back(entry.path);
    return paths;
}

// Reads the fixture file from the source tree in binary mode, so its bytes are compared with no
// newline translation.
std::string file_on_disk(std::string_view relative) {
    std::ifstream in(std::string(ZELTRA_SOURCE_DIR "/tests/resources/fixture_tree/") + std::string(relative),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Views an entry's bytes as characters, so gtest can compare them with a std::string and print any
// mismatch; the view borrows the embedded bytes.
std::string_view text_of(const EmbeddedEntry& entry) {
    return {reinterpret_cast<const char*>(entry.contents.data()), entry.contents.size()};
}

TEST(Embedding, StoresEveryDirectoryInByteOrderOfPaths) {
    // Locale order would put "Zeta.txt" last and "sub-file.txt" before "sub"; a flat sort of all
    // paths would put "sub-file.txt" before "sub/0.png" but it belongs after the whole of "sub".
    const auto root = embedded_fixture();
    using Paths = std::vector<std::string_view>;
    // The root lists only its direct children; nothing under sub appears at this level.
    EXPECT_EQ(paths_of(root), (Paths{"Zeta.txt", "alpha.txt", "empty.txt", "sub", "sub-file.txt"}));
    // Index 3 is "sub" by the order checked above; ASSERT stops the test before it reads the
    // entries of something that is not a directory.
    ASSERT_EQ(root[3].kind, EntryKind::Directory);
    // Children carry their full path from the fixture root, not just their own name.
    EXPECT_EQ(paths_of(root[3].entries), (Paths{"sub/0.png", "sub/00.jpg", "sub/inner"}));
    ASSERT_EQ(root[3].entries[2].kind, EntryKind::Directory);
    EXPECT_EQ(paths_of(root[3].entries[2].entries), (Paths{"sub/inner/x.txt"}));
}

TEST(Embedding, FilesHoldTheirExactBytesAndDirectoriesNone) {
    // One file from each depth, plus the empty file: Zeta.txt, empty.txt, sub/0.png and
    // sub/inner/x.txt.
    const std::vector<const EmbeddedEntry*> files = {
        &embedded_fixture()[0], &embedded_fixture()[2], &embedded_fixture()[3].entries[0],
        &embedded_fixture()[3].entries[2].entries[0]};
    for (const auto* file : files) {
        EXPECT_EQ(file->kind, EntryKind::File) << file->path;
        EXPECT_TRUE(file->entries.empty()) << file->path;
        // The stored path doubles as the file's location under the fixture folder on disk.
        EXPECT_EQ(text_of(*file), file_on_disk(file->path)) << file->path;
    }
    // An empty file must be embedded as zero bytes, not skipped.
    EXPECT_TRUE(embedded_fixture()[2].contents.empty());
    // The expected bytes include a zero byte, so the view needs its explicit length of 10; a plain
    // C string would end at the zero.
    EXPECT_EQ(text_of(embedded_fixture()[3].entries[0]), std::string_view("\x89PNG\r\n\x1a\n\x00\xff", 10));
    EXPECT_TRUE(embedded_fixture()[3].contents.empty());
}

TEST(Embedding, LookupInADirectoryIsDepthFirstOverFullPaths) {
    // Wraps the root entries in a directory entry with an empty path, so find_entry_in_dir
    // searches the whole tree.
    const EmbeddedEntry fixture_root{EntryKind::Directory, "", {}, embedded_fixture()};
    struct Case {
        const char* query;
        const char* found;  // nullptr: nothing
    };
    // A query must match a whole stored path under the path-equality rules. Separators may differ
    // and a trailing one is ignored, but a bare file name, a partial path, a leading root, an
    // empty query or a different case finds nothing.
    const Case cases[] = {
        {"sub/inner/x.txt", "sub/inner/x.txt"}, {"sub\\inner\\x.txt", "sub/inner/x.txt"},
        {"sub/inner", "sub/inner"},             {"sub/", "sub"},
        {"sub-file.txt", "sub-file.txt"},       {"x.txt", nullptr},
        {"inner/x.txt", nullptr},               {"", nullptr},
        {"/sub", nullptr},                      {"SUB", nullptr},
    };
    for (const auto& c : cases) {
        const auto* found = find_entry_in_dir(fixture_root, c.query);
        if (c.found == nullptr) {
            EXPECT_EQ(found, nullptr) << c.query;
        } else {
            ASSERT_NE(found, nullptr) << c.query;
            EXPECT_EQ(found->path, c.found) << c.query;
        }
    }
    // Searching sub/inner for a path stored elsewhere in the tree returns null, so a lookup never
    // climbs to a parent or a sibling.
    EXPECT_EQ(find_entry_in_dir(embedded_fixture()[3].entries[2], "sub/0.png"), nullptr)
        << "a directory's search must stay inside it";
}

}  // namespace
}  // namespace zeltra
