#include "capture/frame_looks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "capture/beam_lines.hpp"
#include "capture/source_pictures.hpp"
#include "demo/frame/render_size.hpp"
#include "support/srgb_encoding.hpp"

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

// Bilinear, clamped to the edges, in linear light; `linear` holds three channels a texel.
std::array<double, 3> sample(const std::vector<float>& linear, double u, double v) {
    const double x = u * WIDTH - 0.5;
    const double y = v * HEIGHT - 0.5;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    std::array<double, 3> sum{};
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const int cx = std::clamp(x0 + dx, 0, WIDTH - 1);
            const int cy = std::clamp(y0 + dy, 0, HEIGHT - 1);
            const double weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const std::size_t at = 3 * (static_cast<std::size_t>(cy) * WIDTH + cx);
            for (int c = 0; c < 3; ++c) sum[c] += weight * linear[at + c];
        }
    }
    return sum;
}

// A picture as the final pass shows it alone: nine taps scaled about the centre by 1 + i x blur,
// brightened by 1 + blur, at alpha 1 (without blur one plain sample, its alpha as stored), the
// brightness added to all four channels, and the whole blended by its alpha over the black of a
// frame not drawn on before.
std::vector<std::uint8_t> through_final_pass(const std::vector<std::uint8_t>& picture, float blur, float brightness) {
    std::vector<float> linear(PIXELS * 3);
    for (std::size_t i = 0; i < PIXELS; ++i) {
        for (std::size_t c = 0; c < 3; ++c) linear[3 * i + c] = static_cast<float>(srgb_to_linear(picture[4 * i + c] / 255.0));
    }
    const int taps = blur == 0.0f ? 0 : 4;
    std::vector<std::uint8_t> shown(picture.size(), 255);
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            const double u = (column + 0.5) / WIDTH, v = (row + 0.5) / HEIGHT;
            std::array<double, 3> sum{};
            for (int tap = -taps; tap <= taps; ++tap) {
                const double scale = 1 + tap * double{blur};
                const auto texel = sample(linear, (u - 0.5) * scale + 0.5, (v - 0.5) * scale + 0.5);
                for (int c = 0; c < 3; ++c) sum[c] += texel[c] / (2 * taps + 1);
            }
            const std::size_t at = 4 * (static_cast<std::size_t>(row) * WIDTH + column);
            const double stored_alpha = taps == 0 ? picture[at + 3] / 255.0 : 1.0;
            const double alpha = std::clamp(stored_alpha + brightness, 0.0, 1.0);
            for (int c = 0; c < 3; ++c) {
                const double colour = std::clamp(sum[c] * (1 + blur) + brightness, 0.0, 1.0);
                shown[at + c] = static_cast<std::uint8_t>(linear_to_srgb8(colour * alpha));
            }
        }
    }
    return shown;
}

// The frame against its slide through the final pass, at the pixels `compared` picks.
void expect_slide_shown(const std::vector<std::uint8_t>& rgba, const ExpectedFrame& expected,
                        const std::function<bool(int column, int row)>& compared) {
    const std::vector<std::uint8_t> slide = source_picture(std::string("assets/") + expected.slide);
    ASSERT_EQ(slide.size(), rgba.size());
    const std::vector<std::uint8_t> shown = through_final_pass(slide, expected.blur, expected.brightness);
    std::size_t channels = 0, off_by_more_than_two = 0;
    int largest = 0;
    double total = 0;
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            if (!compared(column, row)) continue;
            const std::size_t at = 4 * (static_cast<std::size_t>(row) * WIDTH + column);
            for (std::size_t c = 0; c < 3; ++c) {
                const int difference = std::abs(int{rgba[at + c]} - int{shown[at + c]});
                ++channels;
                off_by_more_than_two += difference > 2;
                largest = std::max(largest, difference);
                total += difference;
            }
        }
    }
    const std::string what = std::string(expected.slide) + " with blur " + std::to_string(expected.blur) +
                             " and brightness " + std::to_string(expected.brightness);
    if (expected.blur == 0.0f) {
        // lavapipe places a sample a hair off the texel's centre and blends in fixed point, which
        // rounds a channel by up to 2.
        EXPECT_EQ(off_by_more_than_two, 0u) << what << ": " << off_by_more_than_two
                                            << " channels differ by more than 2, by up to " << largest;
        return;
    }
    // The GPU filters with fixed-point weights; a wrong, stuck or mirrored slide is tens off.
    EXPECT_LE(total / static_cast<double>(std::max<std::size_t>(channels, 1)), 0.5) << what << ", up to " << largest;
    EXPECT_LE(largest, 8) << what;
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

void expect_effect(const std::vector<std::uint8_t>& rgba, const ExpectedFrame& expected) {
    const Rectangle copy = copy_reach(expected.look != FrameLook::BoltsRight, expected.blur);
    std::size_t inside = 0, beside = 0, above_or_below = 0, red = 0, green = 0, blue = 0;
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            const Rgb c = pixel(rgba, static_cast<std::size_t>(row) * WIDTH + column);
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
    EXPECT_GE(share(inside, PIXELS), 0.005) << "too little of the effect shows in its copy";
    EXPECT_EQ(beside + above_or_below, 0u) << "colour outside the effect's copy, columns " << copy.left << " to "
                                           << copy.right << " and rows " << copy.top << " to " << copy.bottom << ": "
                                           << beside << " pixels beside it, " << above_or_below
                                           << " above or below it";
    const double red_share = share(red, inside), green_share = share(green, inside), blue_share = share(blue, inside);
    switch (expected.look) {
        case FrameLook::DiscsLeft:  // every hue of the rainbow
            EXPECT_GE(std::min({red_share, green_share, blue_share}), 0.1)
                << red_share << ' ' << green_share << ' ' << blue_share;
            break;
        case FrameLook::BoltsRight:  // red and blue, hardly any green
            EXPECT_GE(std::min(red_share, blue_share), 0.2) << red_share << ' ' << blue_share;
            EXPECT_LE(green_share, 0.05);
            break;
        case FrameLook::OceanLeft:  // blue sea and sky
            EXPECT_GE(blue_share, 0.6);
            break;
        default: FAIL() << "not an effect";
    }
    SCOPED_TRACE("the backdrop outside the effect's copy");
    expect_slide_shown(rgba, expected, [&](int column, int row) { return !copy.contains(column, row); });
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

void expect_smoke(const std::vector<std::uint8_t>& rgba, std::size_t beams, double seconds) {
    const BeamBands lines = beam_bands(beams, seconds, BEAM_LINE_WIDTH);
    const BeamBands others = beam_bands(beams, seconds, OTHER_BEAMS_WIDTH);
    std::array<std::size_t, BEAM_COUNT> lit{}, along_axis{};
    std::size_t dark = 0;
    for (std::size_t i = 0; i < PIXELS; ++i) {
        const Rgb c = pixel(rgba, i);
        if (std::max({c.r, c.g, c.b}) < 24) ++dark;
        const auto beam = beam_hue(c);
        if (!beam) continue;
        ++lit[*beam];
        bool near_another = false;
        for (std::size_t k = 0; k < BEAM_COUNT; ++k) near_another = near_another || (k != *beam && others.near[k][i]);
        along_axis[*beam] += lines.near[*beam][i] && !near_another;
    }
    EXPECT_GE(share(dark, PIXELS), 0.5) << "the smoke stands in the dark";
    for (std::size_t k = 0; k < beams; ++k) {
        EXPECT_GE(along_axis[k], LIT_ALONG_AXIS)
            << "beam " << k + 1 << " (" << BEAM_COLOURS[k] << ") of " << beams << " lights " << along_axis[k]
            << " pixels along its axis; pixels in each beam's colour along its axis: " << along_axis[0] << ", "
            << along_axis[1] << ", " << along_axis[2] << ", " << along_axis[3];
    }
    // The colours of beams still to come are zero; yellow also comes of red and green glows.
    for (std::size_t later = beams; later < BEAM_COUNT - 1; ++later) {
        EXPECT_EQ(lit[later], 0u) << "beam " << later + 1 << " (" << BEAM_COLOURS[later] << ") shows with " << beams;
    }
}

}  // namespace

void expect_frame_looks(const std::vector<std::uint8_t>& rgba, const ExpectedFrame& expected, double seconds) {
    ASSERT_EQ(rgba.size(), 4 * PIXELS);
    switch (expected.look) {
        case FrameLook::Slide: expect_slide_shown(rgba, expected, [](int, int) { return true; }); break;
        case FrameLook::DiscsLeft:
        case FrameLook::BoltsRight:
        case FrameLook::OceanLeft: expect_effect(rgba, expected); break;
        case FrameLook::Smoke: expect_smoke(rgba, expected.beams, seconds); break;
    }
}

}  // namespace zeltra::test
