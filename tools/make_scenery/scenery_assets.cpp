/*
 * Builds the bytes of the three committed assets, each by running one generator with fixed
 * settings.
 */
#include "scenery_assets.hpp"

#include "bolt/capsule_mesh.hpp"
#include "bolt/obj_text.hpp"
#include "folder/folder_metadata.hpp"
#include "panorama/jpeg_encoding.hpp"
#include "panorama/panorama_image.hpp"

namespace zeltra::scenery {

namespace {

// The quality passed to the JPEG encoder.
constexpr int panorama_quality = 88;

}  // namespace

std::string bolt_obj_text() {
    return to_obj_text(make_capsule(CapsuleShape{}), "Cylinder", "laser bolt, made by make_scenery");
}

std::vector<std::uint8_t> assets_folder_metadata() {
    // Icons are laid out in the order listed.
    return encode_folder_metadata(place_icons_in_row({"environment.jpg", "music.xm", "pewpew.obj", "slides"}));
}

std::vector<std::uint8_t> panorama_jpeg(int width, int height, int sea_samples_per_axis) {
    // Every call renders the full scene anew from open_ocean_scene; a small size and one sea
    // sample give a fast preview.
    return encode_jpeg(render_panorama(open_ocean_scene(), width, height, sea_samples_per_axis), panorama_quality);
}

}  // namespace zeltra::scenery
