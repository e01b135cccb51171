/*
 * Keeps a fixed table of Dawn library parts with their notice names, licences and byte marks. A
 * notice is checked against a library's raw bytes by searching each mark and name as a substring.
 */
#include "package/library_notices.hpp"

namespace zeltra::package {

const std::vector<LibraryPart>& dawn_library_parts() {
    // Built once on the first call; the views point at string literals, so the copies that
    // parts_in returns stay valid.
    static const std::vector<LibraryPart> parts = {
        // Links to its own documentation, in its feature descriptions.
        {"Dawn and Tint", "BSD-3-clause", "dawn.googlesource.com"},
        {"Abseil", "Apache-2.0", "abseil-cpp"},
        {"SPIRV-Tools", "Apache-2.0", "spvtools"},
        // The C++ enumerations of its grammar, in Tint's assertion texts.
        {"SPIRV-Headers", "MIT-Khronos", "spv::Op"},
        {"Vulkan-Headers", "Apache-2.0", "VkPipelineLayout_T"},
        // Seen in the Linux library only.
        {"PartitionAlloc", "BSD-3-clause", "partition_alloc"},
        {"bun-webgpu wrapper", "Apache-2.0", "zwgpuCreateInstance"},
    };
    return parts;
}

std::vector<LibraryPart> parts_in(std::string_view library) {
    std::vector<LibraryPart> found;
    for (const auto& part : dawn_library_parts()) {
        if (library.find(part.mark) != std::string_view::npos) found.push_back(part);
    }
    return found;
}

std::vector<std::string> notice_problems(std::string_view notice, std::string_view library) {
    std::vector<std::string> problems;
    for (const auto& part : dawn_library_parts()) {
        const std::string name(part.name);
        const std::string as_named = name + " (" + std::string(part.licence) + ")";
        const bool in_library = library.find(part.mark) != std::string_view::npos;
        // A part that is in the library needs its exact "name (licence)": when the Abseil mark is
        // present, "Abseil (MIT)" is reported as lacking "Abseil (Apache-2.0)".
        if (in_library && notice.find(as_named) == std::string_view::npos) {
            problems.push_back("the library holds \"" + std::string(part.mark) + "\" but the notice does not name " +
                               as_named);
        } else if (!in_library && notice.find(name + " (") != std::string_view::npos) {
            problems.push_back("the notice names " + name + ", whose mark \"" +
                               std::string(part.mark) + "\" the library does not hold");
        }
    }
    return problems;
}

}  // namespace zeltra::package
