#include "app/screen_look.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/effect_copy.hpp"

namespace zeltra {
namespace {

// The ocean and disc marks look well inside their copy, away from its frame; the bolts reach
// the copy's edges, so theirs takes the whole copy.
constexpr Region left_copy_inside{0.07, 0.56, 0.255, 0.745};
// Beside both copies: the slide's own edges behind an effect, black beside the smoke's volume.
constexpr Region left_edge{0.0, 0.04, 0.0, 1.0};
constexpr Region right_edge{0.96, 1.0, 0.0, 1.0};
// Below the streaks that a slide transition sweeps along the top of the screen.
constexpr Region below_top{0.0, 1.0, 0.2, 1.0};

enum Hue { Red, Yellow, Green, Cyan, Blue, Magenta, HueCount };

using HueCounts = std::array<std::uint64_t, HueCount>;  // by hue sector of 60 degrees

// One pixel in this many of a region, or more, makes a feature rather than noise.
constexpr std::uint64_t vivid_feature = 5000;
constexpr std::uint64_t tinted_feature = 3000;

struct Census {
    std::uint64_t pixels = 0;
    std::uint64_t black = 0;     // no channel above 8
    std::uint64_t sea_blue = 0;  // lit, and blue above red by 16 or more
    HueCounts vivid{};           // bright and saturated
    HueCounts tinted{};          // dim light of a colour, as the beams give the smoke

    // Percent of the pixels.
    std::uint64_t share(std::uint64_t count) const { return pixels == 0 ? 0 : 100 * count / pixels; }
    // At least one pixel in `per` of the region: a feature rather than noise.
    bool holds(std::uint64_t count, std::uint64_t per) const { return count * per >= pixels; }
    bool has_vivid(Hue hue) const { return holds(vivid[hue], vivid_feature); }
    std::int64_t count_vivid_hues() const { return count_hues(vivid, vivid_feature); }
    std::int64_t count_tinted_hues() const { return count_hues(tinted, tinted_feature); }

private:
    std::int64_t count_hues(const HueCounts& counts, std::uint64_t per) const {
        return std::count_if(counts.begin(), counts.end(), [&](std::uint64_t count) { return holds(count, per); });
    }
};

Hue hue_of(int red, int green, int blue, int brightest, int chroma) {
    double sector = 0.0;  // 0 to 6 around the colour circle, 0 at red
    if (brightest == red) {
        sector = static_cast<double>(green - blue) / chroma;
        if (sector < 0.0) sector += 6.0;
    } else if (brightest == green) {
        sector = 2.0 + static_cast<double>(blue - red) / chroma;
    } else {
        sector = 4.0 + static_cast<double>(red - green) / chroma;
    }
    // Red spans -30 to 30 degrees, so the sectors start half a sector early.
    return static_cast<Hue>(static_cast<int>(sector + 0.5) % HueCount);
}

Census census_of(const headless::RgbImage& screen, const Region& region) {
    const auto column = [&](double fraction) { return static_cast<std::uint32_t>(fraction * screen.width); };
    const auto row = [&](double fraction) { return static_cast<std::uint32_t>(fraction * screen.height); };
    Census census;
    for (std::uint32_t y = row(region.top); y < row(region.bottom); ++y) {
        for (std::uint32_t x = column(region.left); x < column(region.right); ++x) {
            const std::uint8_t* pixel = &screen.samples[(std::size_t{y} * screen.width + x) * 3];
            const int red = pixel[0];
            const int green = pixel[1];
            const int blue = pixel[2];
            const int brightest = std::max({red, green, blue});
            const int chroma = brightest - std::min({red, green, blue});
            ++census.pixels;
            if (brightest <= 8) ++census.black;
            if (brightest >= 80 && blue >= red + 16) ++census.sea_blue;
            if (chroma < 12) continue;
            const Hue hue = hue_of(red, green, blue, brightest, chroma);
            if (brightest >= 24) ++census.tinted[hue];
            if (brightest >= 96 && chroma >= 64) ++census.vivid[hue];
        }
    }
    return census;
}

bool has_middle_hues(const Census& census) {
    return census.has_vivid(Yellow) || census.has_vivid(Green) || census.has_vivid(Cyan);
}

// The discs are tinted around the colour circle.
bool has_rainbow(const Census& copy) { return copy.count_vivid_hues() >= 3 && has_middle_hues(copy); }

// Bloomed red and blue bolts, and no hue between those two.
bool has_red_and_blue(const Census& copy) {
    return copy.has_vivid(Red) && copy.has_vivid(Blue) && !has_middle_hues(copy);
}

// Sea and sky, clouds aside, are lit blues; the greyscale backdrop has none, and the slides'
// blues are too dark or too few.
bool has_sea_and_sky(const Census& copy) { return copy.share(copy.sea_blue) >= 50; }

// The effect copies lie on a slide, whose edges are dark but at most 40 percent black; the smoke
// has no backdrop, and nothing lights the screen outside its volume.
bool is_black(const Census& edge) { return edge.share(edge.black) >= 95; }

// Smoke lit in the colours of more than one beam, one of them green or blue: the first slide
// glows red and yellow on black.
bool has_coloured_light(const Census& under_streaks) {
    const auto has = [&](Hue hue) { return under_streaks.holds(under_streaks.tinted[hue], tinted_feature); };
    return under_streaks.count_tinted_hues() >= 2 && (has(Green) || has(Cyan) || has(Blue));
}

}  // namespace

std::string_view name_of(ScreenLook look) {
    switch (look) {
        case ScreenLook::Unlit: return "unlit";
        case ScreenLook::Slide: return "slide";
        case ScreenLook::Discs: return "discs";
        case ScreenLook::Bolts: return "bolts";
        case ScreenLook::Ocean: return "ocean";
        case ScreenLook::Smoke: return "smoke";
        case ScreenLook::Mixed: return "mixed";
    }
    return "?";
}

ScreenLook look_of(const headless::RgbImage& screen) {
    const Census left = census_of(screen, left_copy_inside);
    const Census right = census_of(screen, right_copy);
    const bool black_backdrop = is_black(census_of(screen, left_edge)) && is_black(census_of(screen, right_edge));
    const std::array<std::pair<bool, ScreenLook>, 4> marks{
        {{!black_backdrop && has_rainbow(left), ScreenLook::Discs},
         {!black_backdrop && has_red_and_blue(right), ScreenLook::Bolts},
         {has_sea_and_sky(left), ScreenLook::Ocean},
         {black_backdrop && has_coloured_light(census_of(screen, below_top)), ScreenLook::Smoke}}};
    const auto found = std::count_if(marks.begin(), marks.end(), [](const auto& mark) { return mark.first; });
    if (found > 1) return ScreenLook::Mixed;
    for (const auto& [present, look] : marks) {
        if (present) return look;
    }
    const bool drawn = is_lit(headless::pixel_statistics(screen)) && !black_backdrop;
    return drawn ? ScreenLook::Slide : ScreenLook::Unlit;
}

bool is_lit(const headless::PixelStatistics& shown) {
    return shown.non_black_count > shown.pixel_count / 100 && shown.mean < 240.0;
}

}  // namespace zeltra
