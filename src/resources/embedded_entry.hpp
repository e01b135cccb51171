#pragma once
// One record of a directory tree compiled into the program (cmake/EmbedAssets.cmake).
#include <cstdint>
#include <span>
#include <string_view>

namespace zeltra {

enum class EntryKind { File, Directory };

struct EmbeddedEntry {
    EntryKind kind;
    std::string_view path;                   // full path from the root, "/"-separated
    std::span<const std::uint8_t> contents;  // files only
    std::span<const EmbeddedEntry> entries;  // directories only, in ascending byte order of path
};

// The root's entries; the root itself has no path and is not an entry.
using EmbeddedDir = std::span<const EmbeddedEntry>;

}  // namespace zeltra
