#pragma once
// Whether the notice that travels with Dawn's library names what is compiled into it. What the
// library carries is read from its own bytes: each part leaves a mark there (a source path, a
// namespace in its symbol or type names, an export) that stripping keeps, on Linux and Windows.
#include <string>
#include <string_view>
#include <vector>

namespace zeltra::package {

struct LibraryPart {
    std::string_view name;     // as the notice names it, followed by " (licence)"
    std::string_view licence;  // Debian's short name
    std::string_view mark;     // held by the library's bytes when the part is in it
};

// The parts of the npm packages' Dawn library whose marks are known.
const std::vector<LibraryPart>& dawn_library_parts();

// The known parts whose marks `library` holds.
std::vector<LibraryPart> parts_in(std::string_view library);

// What is untrue in `notice` about `library`: each part in it that the notice does not name as
// "name (licence)", and each part the notice names that is not in it.
std::vector<std::string> notice_problems(std::string_view notice, std::string_view library);

}  // namespace zeltra::package
