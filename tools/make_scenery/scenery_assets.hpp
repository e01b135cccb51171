#pragma once
// The recipes of the three committed assets, shared by the generator and its tests.
#include <cstdint>
#include <string>
#include <vector>

namespace zeltra::scenery {

inline constexpr int panorama_width = 4096;
inline constexpr int panorama_height = 2048;

// "pewpew.obj"
std::string bolt_obj_text();

// ".DS_Store" of the assets folder
std::vector<std::uint8_t> assets_folder_metadata();

// "environment.jpg"; a smaller size or fewer samples on the sea give a quick preview of the
// same scene.
std::vector<std::uint8_t> panorama_jpeg(int width, int height, int sea_samples_per_axis);

}  // namespace zeltra::scenery
