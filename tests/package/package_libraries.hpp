#pragma once
// Whether a running program would run on a machine that has only its package and the packages
// that package depends on. This machine has far more installed (every -dev package of the
// build), so starting at all shows little: each library the program has loaded must come from
// the package or from one of its dependencies, direct or not.
#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zeltra::package {

// The names a Depends field asks for, a list of alternatives per comma-separated group, without
// versions or architecture qualifiers: "a (>= 1) | b:any, c" gives {{a, b}, {c}}.
std::vector<std::vector<std::string>> dependency_groups(std::string_view field);

// `package` and every installed package it depends on or pre-depends on, directly or not; a
// group of alternatives or a virtual name counts each installed package that satisfies it.
std::set<std::string> dependency_closure(const std::string& package);

// The program file and the shared objects mapped into the process, by their real paths.
std::set<std::filesystem::path> loaded_objects(pid_t process);

// Each library `process` has loaded that comes neither from `package` nor from a package in its
// dependency closure, as a message naming it and where it comes from. The Vulkan driver that
// `driver_manifest` names is the user's own: the libraries of the driver's package, and those
// they need that the program itself does not, are left out.
std::vector<std::string> libraries_outside_dependencies(pid_t process, const std::string& package,
                                                        const std::filesystem::path& driver_manifest);

}  // namespace zeltra::package
