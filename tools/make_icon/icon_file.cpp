#include "make_icon/icon_file.hpp"

#include "make_icon/icon_art.hpp"
#include "make_icon/ico_file.hpp"
#include "make_slides/image_encoders.hpp"
#include "make_slides/type/font.hpp"

namespace zeltra::icon {

// Explorer's views, the taskbar, the title bar and the console's corner at 100 to 200 % scale.
constexpr int icon_sizes[] = {256, 64, 48, 32, 24, 16};

std::vector<std::uint8_t> program_icon_file() {
    slides::FontLibrary library;
    slides::FontSet fonts(library);
    const slides::TypeStyles styles = slides::type_styles(fonts);
    std::vector<IconImage> images;
    for (const int size : icon_sizes) images.push_back({size, slides::encode_png_rgba(size, size, draw_icon(size, styles))});
    return ico_file(images);
}

}  // namespace zeltra::icon
