#pragma once
// Lookups in the tree of assets/ compiled into the program. Every lookup compares whole paths
// from the root (embedded_path.hpp) and returns references into constant data.
#include <string>
#include <string_view>

#include "resources/embedded_entry.hpp"
#include "resources/result.hpp"

namespace zeltra {

// The root's entries, in ascending byte order of their paths.
EmbeddedDir embedded_dir();

// Depth first, an entry before its children; the first match wins. nullptr: nothing.
const EmbeddedEntry* find_entry(std::string_view path);
const EmbeddedEntry* find_entry_in_dir(const EmbeddedEntry& directory, std::string_view path);

// As find_entry, but nothing unless the entry found is of that kind.
const EmbeddedEntry* find_file(std::string_view path);
const EmbeddedEntry* find_dir(std::string_view path);

// A copy of the file's contents; errors "no such file" and "file is not utf-8".
Result<std::string> read_embedded_text(std::string_view path);
// The same in another embedded tree (a test's, say).
Result<std::string> read_embedded_text(EmbeddedDir tree, std::string_view path);

}  // namespace zeltra
