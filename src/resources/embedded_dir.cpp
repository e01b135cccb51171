/*
 * Finds entries in the embedded resource tree by path and reads embedded files as text. All
 * lookups go through one recursive depth-first search. Lookups for a specific kind then reject a
 * match of the wrong kind, and text reading also rejects contents that are not UTF-8.
 */
#include "resources/embedded_dir.hpp"

#include "resources/embedded_path.hpp"
#include "resources/utf8.hpp"

namespace zeltra {

namespace {

// Searches in pre-order: each entry is compared before its children, and the first match wins;
// returns null when nothing matches, including on an empty tree.
const EmbeddedEntry* find_in_entries(EmbeddedDir entries, std::string_view path) {
    for (const auto& entry : entries) {
        if (embedded_paths_equal(entry.path, path)) return &entry;
        if (entry.kind == EntryKind::Directory) {
            if (const auto* found = find_in_entries(entry.entries, path)) return found;
        }
    }
    return nullptr;
}

const EmbeddedEntry* find_of_kind(EmbeddedDir tree, std::string_view path, EntryKind kind) {
    const auto* entry = find_in_entries(tree, path);
    // The first path match decides the result: if its kind is wrong, null is returned and the
    // search does not go on.
    return entry && entry->kind == kind ? entry : nullptr;
}

}  // namespace

const EmbeddedEntry* find_entry(std::string_view path) { return find_in_entries(embedded_dir(), path); }

const EmbeddedEntry* find_entry_in_dir(const EmbeddedEntry& directory, std::string_view path) {
    return find_in_entries(directory.entries, path);
}

const EmbeddedEntry* find_file(std::string_view path) { return find_of_kind(embedded_dir(), path, EntryKind::File); }

const EmbeddedEntry* find_dir(std::string_view path) { return find_of_kind(embedded_dir(), path, EntryKind::Directory); }

Result<std::string> read_embedded_text(std::string_view path) { return read_embedded_text(embedded_dir(), path); }

Result<std::string> read_embedded_text(EmbeddedDir tree, std::string_view path) {
    const auto* file = find_of_kind(tree, path, EntryKind::File);
    if (!file) return MessageError{"no such file"};
    if (!is_valid_utf8(file->contents)) return MessageError{"file is not utf-8"};
    return std::string(reinterpret_cast<const char*>(file->contents.data()), file->contents.size());
}

}  // namespace zeltra
