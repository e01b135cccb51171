/*
 * Finds the libraries of a running process that lie outside a package's dependency closure. It
 * reads the executable mappings from /proc and maps each one to its owning packages with
 * dpkg-query --search. The Vulkan driver's package, and what only that package needs according to
 * ldd, are exempt. The allowed set comes from walking the Depends and Pre-Depends of installed
 * packages, through Provides. Paths are compared after canonicalising, so one file reached through
 * links is one set entry.
 */
#include "package/package_libraries.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "headless/child_process.hpp"

namespace zeltra::package {

namespace {

using Paths = std::set<std::filesystem::path>;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    // Text made only of blanks gives an empty view; otherwise the span runs from the first
    // non-blank character to the last.
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// "libc6:amd64 (>= 2.34)" names libc6.
std::string bare_name(std::string_view text) {
    text = trimmed(text);
    // With none of these characters present, the whole trimmed text is the name.
    return std::string(text.substr(0, text.find_first_of(" (:[<")));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const auto end = text.find(separator, from);
        // Empty parts are kept: "a,,b" gives {a, "", b}, and empty text gives one empty part.
        parts.push_back(text.substr(from, end - from));
        if (end == std::string_view::npos) return parts;
        from = end + 1;
    }
}

// The real path of each path that names a file, so that one library reached through links
// (/lib to /usr/lib, libx.so.1 to libx.so.1.2.3) is one entry.
Paths real_paths(const std::vector<std::string>& paths) {
    Paths real;
    for (const auto& path : paths) {
        std::error_code error;
        const auto canonical = std::filesystem::canonical(path, error);
        // Paths that cannot be resolved, such as missing files, are dropped without a message.
        if (!error) real.insert(canonical);
    }
    return real;
}

// The packages that own each of `paths`. dpkg knows a file by the path its package ships it
// under, which with /usr merged may be /lib/... for a file now read from /usr/lib/...
std::map<std::filesystem::path, std::set<std::string>> owners_of(const Paths& paths) {
    std::vector<std::string> arguments{"dpkg-query", "--search"};
    for (const auto& path : paths) {
        const auto text = path.string();
        arguments.push_back(text);
        // "/usr/lib/x" is also asked as "/lib/x", since substr(4) drops "/usr"; a form dpkg does
        // not know matches no owner.
        if (text.starts_with("/usr/")) arguments.push_back(text.substr(4));
    }
    std::map<std::filesystem::path, std::set<std::string>> owners;
    std::istringstream lines(headless::run_and_capture(arguments));
    for (std::string line; std::getline(lines, line);) {
        const auto separator = line.find(": ");
        // Lines read "pkg1, pkg2: /path"; diversion lines name no owner and are skipped.
        if (separator == std::string::npos || line.starts_with("diversion ")) continue;
        // Resolving the listed path puts both queried forms of one file under the same key.
        for (const auto& path : real_paths({line.substr(separator + 2)})) {
            for (const auto name : split(std::string_view(line).substr(0, separator), ',')) {
                owners[path].insert(bare_name(name));
            }
        }
    }
    return owners;
}

// The libraries the dynamic linker resolves for `objects` and everything they need in turn.
Paths needed_libraries(const Paths& objects) {
    if (objects.empty()) return {};
    std::vector<std::string> arguments{"ldd"};
    for (const auto& object : objects) arguments.push_back(object.string());
    std::vector<std::string> found;
    std::istringstream lines(headless::run_and_capture(arguments));
    for (std::string line; std::getline(lines, line);) {
        // "\tlibx.so.1 => /lib/.../libx.so.1 (0x...)"; a line without a tab heads a file's list.
        if (!line.starts_with('\t')) continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Only words starting with '/' are kept: the resolved path after "=>", or the loader's
            // own path on a line without an arrow. The load address is skipped.
            if (word.starts_with('/')) found.push_back(word);
        }
    }
    return real_paths(found);
}

}  // namespace

std::vector<std::vector<std::string>> dependency_groups(std::string_view field) {
    std::vector<std::vector<std::string>> groups;
    for (const auto group : split(field, ',')) {
        std::vector<std::string> alternatives;
        for (const auto alternative : split(group, '|')) {
            // Empty names are dropped, so an empty field gives no groups.
            if (auto name = bare_name(alternative); !name.empty()) alternatives.push_back(std::move(name));
        }
        if (!alternatives.empty()) groups.push_back(std::move(alternatives));
    }
    return groups;
}

std::set<std::string> dependency_closure(const std::string& package) {
    std::map<std::string, std::string> dependencies;
    std::map<std::string, std::set<std::string>> satisfiers;  // by the name a dependency asks for
    std::istringstream lines(headless::run_and_capture(
        {"dpkg-query", "--show", "--showformat=${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n"}));
    for (std::string line; std::getline(lines, line);) {
        const auto fields = split(line, '\t');
        // Only packages whose abbreviated status starts with "ii" count; lines with any other
        // field count are skipped.
        if (fields.size() != 4 || !fields[0].starts_with("ii")) continue;
        const std::string name(fields[1]);
        satisfiers[name].insert(name);
        // Provides lists no alternatives, so each group's first name is a virtual name that this
        // package satisfies.
        for (const auto& provided : dependency_groups(fields[2])) satisfiers[provided.front()].insert(name);
        dependencies[name] += std::string(fields[3]) + ",";  // once per installed architecture
    }
    std::set<std::string> closure{package};
    std::vector<std::string> pending{package};
    while (!pending.empty()) {
        const auto current = pending.back();
        pending.pop_back();
        for (const auto& group : dependency_groups(dependencies[current])) {
            for (const auto& wanted : group) {
                for (const auto& satisfier : satisfiers[wanted]) {
                    // insert().second is true only for a new package, so each package is expanded
                    // once and dependency cycles end; a name that no installed package satisfies
                    // adds nothing.
                    if (closure.insert(satisfier).second) pending.push_back(satisfier);
                }
            }
        }
    }
    return closure;
}

Paths loaded_objects(pid_t process) {
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    std::vector<std::string> paths;
    for (std::string line; std::getline(maps, line);) {
        // address perms offset device inode path; code is mapped executable.
        std::istringstream fields(line);
        std::string address, permissions, offset, device, inode;
        fields >> address >> permissions >> offset >> device >> inode;
        std::string path;
        std::getline(fields >> std::ws, path);
        // Only executable mappings with a file path count; pseudo-mappings such as "[vdso]" do not
        // start with '/'.
        if (permissions.find('x') != std::string::npos && path.starts_with('/')) paths.push_back(path);
    }
    return real_paths(paths);
}

std::vector<std::string> libraries_outside_dependencies(pid_t process, const std::string& package,
                                                        const std::filesystem::path& driver_manifest) {
    const auto loaded = loaded_objects(process);
    const auto manifest = real_paths({driver_manifest.string()});
    Paths queried = loaded;
    queried.insert(manifest.begin(), manifest.end());
    auto owners = owners_of(queried);

    std::set<std::string> driver_packages;
    // manifest holds at most one path, so this takes the owners of the driver manifest, or stays
    // empty if the manifest does not resolve.
    for (const auto& path : manifest) driver_packages = owners[path];
    Paths driver_side;
    for (const auto& path : loaded) {
        if (std::ranges::any_of(owners[path], [&](const auto& owner) { return driver_packages.contains(owner); })) {
            driver_side.insert(path);
        }
    }
    const auto program_needs = needed_libraries(real_paths({"/proc/" + std::to_string(process) + "/exe"}));
    for (const auto& library : needed_libraries(driver_side)) {
        // Libraries the driver needs are exempt only when the program does not need them itself;
        // those it shares with the program stay checked.
        if (!program_needs.contains(library)) driver_side.insert(library);
    }

    const auto allowed = dependency_closure(package);
    std::vector<std::string> problems;
    for (const auto& path : loaded) {
        if (driver_side.contains(path)) continue;
        const auto& path_owners = owners[path];
        if (path_owners.empty()) {
            problems.push_back(path.string() + " is loaded but belongs to no installed package");
        } else if (std::ranges::none_of(path_owners, [&](const auto& owner) { return allowed.contains(owner); })) {
            // Only the first owner in sorted order is named, though none of the owners is in the
            // closure.
            problems.push_back(path.string() + " is loaded but its package, " + *path_owners.begin() +
                               ", is not among the dependencies of " + package);
        }
    }
    return problems;
}

}  // namespace zeltra::package
