#include "capture/frame_looks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "capture/beam_lines.hpp"
#include "capture/picture_likeness.hpp"
#include "demo/frame/render_size.hpp"

namespace zeltra::test {
namespace {

constexpr int WIDTH = static_cast<int>(RENDER_WIDTH);
constexpr int HEIGHT = static_cast<int>(RENDER_HEIGHT);
constexpr std::size_t PIXELS = RENDER_WIDTH * RENDER_HEIGHT;

// Greyscale slides keep their channels equal through every pass; an effect's colours do not.
constexpr int COLOURFUL_SPREAD = 32;

struct Rgb {
    int r, g, b;
};

Rgb pixel(const std::vector<std::uint8_t>& rgba, std::size_t index) {
    return {rgba[4 * index], rgba[4 * index + 1], rgba[4 * index + 2]};
}

int spread(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

double share(std::size_t part, std::size_t whole) {
    return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// The frame against the expected picture through the final pass, at the pixels `compared`
// picks; when they differ, which picture the frame is nearest to.
void expect_picture_shown(const ShownFrame& frame, const ExpectedFrame& expected, const PixelFilter& compared) {
    const std::string picture = expected.slide ? expected.slide : NOTHING_DRAWN;
    const std::vector<std::uint8_t> shown_alone = show_picture(picture);
    ASSERT_EQ(shown_alone.size(), frame.rgba.size()) << frame.where << ": " << picture;
    const FinalPassValues values{.blur = expected.blur, .brightness = expected.brightness};
    const Difference off = difference(frame.rgba, through_final_pass(shown_alone, values, frame.beneath), compared);
    // lavapipe places a sample a hair off the texel's centre and blends in fixed point, which
    // rounds a channel by up to 2; blurred, it filters with fixed-point weights. Another slide
    // is off by far more, somewhere if not on average.
    const bool matches = expected.blur == 0.0f ? off.off_by_more_than_two == 0 : off.mean <= 0.5 && off.largest <= 8;
    if (matches) return;
    const Likeness seen = nearest_picture(frame.rgba, values, frame.beneath, compared);
    ADD_FAILURE() << fmt::format(
        "{}: expected {}, looks like {} (off by {:.1f} a channel on average, {} by {:.1f}); with blur {} and "
        "brightness {}, {} channels of {} differ from {} by more than 2, by up to {}",
        frame.where, picture, seen.picture, off.mean, seen.picture, seen.mean, expected.blur, expected.brightness,
        off.off_by_more_than_two, off.channels, picture, off.largest);
}

// Pixels, columns [left, right) and rows [top, bottom).
struct Rectangle {
    int left, top, right, bottom;

    bool contains(int column, int row) const { return column >= left && column < right && row >= top && row < bottom; }
};

// The copies are the whole picture at 0.55 of its size, centred 0.37 left or right of the
// middle in clip space. The final pass's blur reads up to 4 x blur farther from the centre, so
// the copy shows up to 1 / (1 - 4 x blur) as far out; and a bilinear tap a pixel beyond.
Rectangle copy_reach(bool left, float blur) {
    const double centre = left ? -0.37 : 0.37;
    const double grow = 1.0 / (1.0 - 4.0 * blur);
    const auto column = [](double clip_x) { return (clip_x + 1) / 2 * WIDTH; };
    const auto row = [](double clip_y) { return (1 - clip_y) / 2 * HEIGHT; };
    return {static_cast<int>(std::floor(column((centre - 0.55) * grow))) - 1,
            static_cast<int>(std::floor(row(0.55 * grow))) - 1,
            static_cast<int>(std::ceil(column((centre + 0.55) * grow))) + 1,
            static_cast<int>(std::ceil(row(-0.55 * grow))) + 1};
}

void expect_effect(const ShownFrame& frame, const ExpectedFrame& expected) {
    const Rectangle copy = copy_reach(expected.look != FrameLook::BoltsRight, expected.blur);
    std::size_t inside = 0, beside = 0, above_or_below = 0, red = 0, green = 0, blue = 0;
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            const Rgb c = pixel(frame.rgba, static_cast<std::size_t>(row) * WIDTH + column);
            if (spread(c) < COLOURFUL_SPREAD) continue;
            if (!copy.contains(column, row)) {
                ++(column >= copy.left && column < copy.right ? above_or_below : beside);
                continue;
            }
            ++inside;
            const int largest = std::max({c.r, c.g, c.b});
            ++(largest == c.r ? red : largest == c.g ? green : blue);
        }
    }
    EXPECT_GE(share(inside, PIXELS), 0.005) << frame.where << ": too little of the effect shows in its copy";
    EXPECT_EQ(beside + above_or_below, 0u) << frame.where << ": colour outside the effect's copy, columns " << copy.left << " to "
                                           << copy.right << " and rows " << copy.top << " to " << copy.bottom << ": "
                                           << beside << " pixels beside it, " << above_or_below
                                           << " above or below it";
    const double red_share = share(red, inside), green_share = share(green, inside), blue_share = share(blue, inside);
    switch (expected.look) {
        case FrameLook::DiscsLeft:  // every hue of the rainbow
            EXPECT_GE(std::min({red_share, green_share, blue_share}), 0.1)
                << frame.where << ": the discs' hues " << red_share << ' ' << green_share << ' ' << blue_share;
            break;
        case FrameLook::BoltsRight:  // red and blue, hardly any green
            EXPECT_GE(std::min(red_share, blue_share), 0.2)
                << frame.where << ": the bolts' red and blue " << red_share << ' ' << blue_share;
            EXPECT_LE(green_share, 0.05) << frame.where << ": green in the bolts";
            break;
        case FrameLook::OceanLeft:  // blue sea and sky
            EXPECT_GE(blue_share, 0.6) << frame.where << ": blue in the ocean";
            break;
        default: FAIL() << frame.where << ": not an effect";
    }
    const ShownFrame backdrop{frame.rgba, frame.beneath, frame.seconds, frame.where + ", the backdrop beside the copy"};
    expect_picture_shown(backdrop, expected, [&](int column, int row) { return !copy.contains(column, row); });
}

// The beams light the smoke red, green, blue and yellow, in that order; a pixel is in a beam's
// light when its colour is clearly that hue and none near it.
constexpr int BEAM_HUE_MARGIN = 24;
constexpr std::array<const char*, BEAM_COUNT> BEAM_COLOURS = {"red", "green", "blue", "yellow"};

std::optional<std::size_t> beam_hue(Rgb c) {
    const int m = BEAM_HUE_MARGIN;
    if (c.r > c.g + m && c.r > c.b + m) return 0;
    if (c.g > c.r + m && c.g > c.b + m) return 1;
    if (c.b > c.r + m && c.b > c.g + m) return 2;
    if (c.r > c.b + m && c.g > c.b + m && std::abs(c.r - c.g) < m / 2) return 3;
    return std::nullopt;
}

// A beam shows as a line a few pixels wide along its axis, with a glow about it that mixes
// with the others' where they meet: red and green glows make yellow. So each beam is looked
// for along its own axis, away from where another's runs.
constexpr double BEAM_LINE_WIDTH = 6.0;
constexpr double OTHER_BEAMS_WIDTH = 18.0;
constexpr std::size_t LIT_ALONG_AXIS = 400;

void expect_smoke(const ShownFrame& frame, std::size_t beams) {
    const BeamBands lines = beam_bands(beams, frame.seconds, BEAM_LINE_WIDTH);
    const BeamBands others = beam_bands(beams, frame.seconds, OTHER_BEAMS_WIDTH);
    std::array<std::size_t, BEAM_COUNT> lit{}, along_axis{};
    std::size_t dark = 0;
    for (std::size_t i = 0; i < PIXELS; ++i) {
        const Rgb c = pixel(frame.rgba, i);
        if (std::max({c.r, c.g, c.b}) < 24) ++dark;
        const auto beam = beam_hue(c);
        if (!beam) continue;
        ++lit[*beam];
        bool near_another = false;
        for (std::size_t k = 0; k < BEAM_COUNT; ++k) near_another = near_another || (k != *beam && others.near[k][i]);
        along_axis[*beam] += lines.near[*beam][i] && !near_another;
    }
    EXPECT_GE(share(dark, PIXELS), 0.5) << frame.where << ": the smoke stands in the dark";
    for (std::size_t k = 0; k < beams; ++k) {
        EXPECT_GE(along_axis[k], LIT_ALONG_AXIS)
            << frame.where << ": beam " << k + 1 << " (" << BEAM_COLOURS[k] << ") of " << beams << " lights " << along_axis[k]
            << " pixels along its axis; pixels in each beam's colour along its axis: " << along_axis[0] << ", "
            << along_axis[1] << ", " << along_axis[2] << ", " << along_axis[3];
    }
    // The colours of beams still to come are zero; yellow also comes of red and green glows.
    for (std::size_t later = beams; later < BEAM_COUNT - 1; ++later) {
        EXPECT_EQ(lit[later], 0u) << frame.where << ": beam " << later + 1 << " (" << BEAM_COLOURS[later] << ") shows with " << beams;
    }
}

}  // namespace

void expect_frame_looks(const ShownFrame& frame, const ExpectedFrame& expected) {
    ASSERT_EQ(frame.rgba.size(), 4 * PIXELS) << frame.where;
    ASSERT_TRUE(frame.beneath.empty() || frame.beneath.size() == frame.rgba.size()) << frame.where;
    switch (expected.look) {
        case FrameLook::Slide:
        case FrameLook::Blank: expect_picture_shown(frame, expected, [](int, int) { return true; }); break;
        case FrameLook::DiscsLeft:
        case FrameLook::BoltsRight:
        case FrameLook::OceanLeft: expect_effect(frame, expected); break;
        case FrameLook::Smoke: expect_smoke(frame, expected.beams); break;
    }
}

}  // namespace zeltra::test
