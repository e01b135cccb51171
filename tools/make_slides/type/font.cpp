/*
 * Wraps FreeType for the slide generator. FontLibrary owns the library handle, and Font opens one
 * face from a path, measuring its cap height and x-height in ems when it opens. FontSet opens four
 * DejaVu faces from fixed system paths. Any FreeType failure stops the generator through check.
 */
#include "make_slides/type/font.hpp"

#include <fmt/format.h>

#include "base/fatal.hpp"

namespace zeltra::slides {

FontLibrary::FontLibrary() { check(FT_Init_FreeType(&library_) == 0, "FreeType did not start"); }

FontLibrary::~FontLibrary() { FT_Done_FreeType(library_); }

Font::Font(const FontLibrary& library, const std::string& path) {
    check(FT_New_Face(library.handle(), path.c_str(), 0, &face_) == 0, fmt::format("cannot open the font {}", path));
    // Both heights are in ems: the glyph's top in font units divided by units per em. For example,
    // 1024 units in a 2048-unit em gives 0.5.
    cap_height_ = glyph_top(U'H');
    x_height_ = glyph_top(U'x');
}

Font::~Font() { FT_Done_Face(face_); }

float Font::glyph_top(char32_t character) const {
    // FT_LOAD_NO_SCALE keeps the outline in font units, so the result does not depend on any pixel
    // size set on the face.
    check(FT_Load_Char(face_, character, FT_LOAD_NO_SCALE) == 0, "the font lacks a basic Latin glyph");
    FT_BBox box;
    FT_Outline_Get_CBox(&face_->glyph->outline, &box);
    return static_cast<float>(box.yMax) / static_cast<float>(face_->units_per_EM);
}

namespace {

// The fonts are read from this fixed directory, so they must be installed there for the generator
// to run.
std::string dejavu(const char* file) { return std::string("/usr/share/fonts/truetype/dejavu/") + file; }

}  // namespace

FontSet::FontSet(const FontLibrary& library)
    : bold(library, dejavu("DejaVuSans-Bold.ttf")),
      regular(library, dejavu("DejaVuSans.ttf")),
      light(library, dejavu("DejaVuSans-ExtraLight.ttf")),
      condensed_bold(library, dejavu("DejaVuSansCondensed-Bold.ttf")) {}

}  // namespace zeltra::slides
