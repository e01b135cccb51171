#pragma once
// The Windows release as a user gets it: its zip unpacked into an empty folder.
#include <filesystem>

namespace zeltra {

// Unpacks the release's zip into `folder`, emptied first; the release's own folder inside it.
// A zip that is missing or cannot be unpacked fails the test and gives an empty path.
std::filesystem::path unpack_release(const std::filesystem::path& folder);

}  // namespace zeltra
