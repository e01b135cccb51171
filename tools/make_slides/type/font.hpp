#pragma once
// FreeType faces owned by RAII handles. Glyphs are rendered unhinted at sub-pixel pen
// positions, so large type keeps its designed shapes and spacing.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <string>

namespace zeltra::slides {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library handle() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

class Font {
public:
    Font(const FontLibrary& library, const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FT_Face face() const { return face_; }
    // Heights of the capital H and the small x, as fractions of the em.
    float cap_height() const { return cap_height_; }
    float x_height() const { return x_height_; }

private:
    float glyph_top(char32_t character) const;

    FT_Face face_ = nullptr;
    float cap_height_ = 0.0f;
    float x_height_ = 0.0f;
};

// The faces the slides use, all from fonts-dejavu-core.
struct FontSet {
    explicit FontSet(const FontLibrary& library);

    Font bold;
    Font regular;
    Font light;
    Font condensed_bold;
};

}  // namespace zeltra::slides
