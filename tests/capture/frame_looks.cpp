#include "capture/frame_looks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "demo/frame/render_size.hpp"
#include "resources/embedded_dir.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra::test {
namespace {

constexpr int WIDTH = static_cast<int>(RENDER_WIDTH);
constexpr int HEIGHT = static_cast<int>(RENDER_HEIGHT);
constexpr std::size_t PIXELS = RENDER_WIDTH * RENDER_HEIGHT;

// Greyscale slides keep their channels equal through every pass; an effect's colours do not.
constexpr int COLOURFUL_SPREAD = 32;

// The copies' columns (centres at -0.37 and 0.37 of clip space, 0.55 wide) widened by the
// strongest beat blur, which spreads a picture by up to 0.08 of its distance from the centre.
constexpr int LEFT_COPY_END = 1240;
constexpr int RIGHT_COPY_BEGIN = 680;

struct Rgb {
    int r, g, b;
};

Rgb pixel(const std::vector<std::uint8_t>& rgba, std::size_t index) {
    return {rgba[4 * index], rgba[4 * index + 1], rgba[4 * index + 2]};
}

int spread(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

double srgb_to_linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

int linear_to_srgb8(double linear) {
    const double clamped = std::clamp(linear, 0.0, 1.0);
    const double encoded = clamped <= 0.0031308 ? clamped * 12.92 : 1.055 * std::pow(clamped, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255.0));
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

// The beams light the smoke red, green, blue and yellow, in that order; a pixel is in a beam's
// light when its colour is clearly that hue and none near it.
constexpr int BEAM_HUE_MARGIN = 24;
constexpr std::size_t BEAM_COUNT = 4;

std::optional<std::size_t> beam_hue(Rgb c) {
    const int m = BEAM_HUE_MARGIN;
    if (c.r > c.g + m && c.r > c.b + m) return 0;
    if (c.g > c.r + m && c.g > c.b + m) return 1;
    if (c.b > c.r + m && c.b > c.g + m) return 2;
    if (c.r > c.b + m && c.g > c.b + m && std::abs(c.r - c.g) < m / 2) return 3;
    return std::nullopt;
}

void expect_slide(const std::vector<std::uint8_t>& rgba, std::uint32_t slide, const ShaderParams& params) {
    const std::vector<std::uint8_t> expected = slide_through_final_pass(embedded_slide(slide), params);
    ASSERT_EQ(rgba.size(), expected.size());
    std::size_t differing = 0;
    int largest = 0;
    double total = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            const int difference = std::abs(int{rgba[i + c]} - int{expected[i + c]});
            differing += difference > 1;
            largest = std::max(largest, difference);
            total += difference;
        }
    }
    if (params.x2 == 0.0f && params.x == 0.0f) {
        // lavapipe places a sample a hair off the texel's centre, which can round a channel by 1.
        EXPECT_EQ(differing, 0u) << "slide " << slide << " shown as it is: " << differing
                                 << " channels differ by more than 1, by up to " << largest;
        return;
    }
    // The GPU filters with fixed-point weights; a wrong, stuck or mirrored slide is tens off.
    EXPECT_LE(total / (3.0 * PIXELS), 0.5) << "slide " << slide << " through the blur " << params.x2;
    EXPECT_LE(largest, 8) << "slide " << slide << " through the blur " << params.x2;
}

struct ColourCounts {
    std::size_t left_only = 0;   // columns no right copy reaches
    std::size_t right_only = 0;  // columns no left copy reaches
    std::size_t red = 0, green = 0, blue = 0, all = 0;  // by the largest channel
};

ColourCounts count_colours(const std::vector<std::uint8_t>& rgba) {
    ColourCounts counts;
    for (std::size_t i = 0; i < PIXELS; ++i) {
        const Rgb c = pixel(rgba, i);
        if (spread(c) < COLOURFUL_SPREAD) continue;
        const int column = static_cast<int>(i % RENDER_WIDTH);
        ++counts.all;
        counts.left_only += column < RIGHT_COPY_BEGIN;
        counts.right_only += column >= LEFT_COPY_END;
        const int largest = std::max({c.r, c.g, c.b});
        if (largest == c.r) ++counts.red;
        else if (largest == c.g) ++counts.green;
        else ++counts.blue;
    }
    return counts;
}

double share(std::size_t part, std::size_t whole) {
    return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

void expect_effect(const std::vector<std::uint8_t>& rgba, FrameLook look) {
    const ColourCounts counts = count_colours(rgba);
    const bool left = look != FrameLook::BoltsRight;
    EXPECT_GE(share(counts.all, PIXELS), 0.005) << "too little of the effect shows";
    EXPECT_EQ(left ? counts.right_only : counts.left_only, 0u) << "colour outside the effect's copy";
    EXPECT_GE(share(left ? counts.left_only : counts.right_only, counts.all), 0.2) << "the copy is on the wrong side";
    const double red = share(counts.red, counts.all), green = share(counts.green, counts.all),
                 blue = share(counts.blue, counts.all);
    switch (look) {
        case FrameLook::DiscsLeft:  // every hue of the rainbow
            EXPECT_GE(std::min({red, green, blue}), 0.1) << red << ' ' << green << ' ' << blue;
            break;
        case FrameLook::BoltsRight:  // red and blue, hardly any green
            EXPECT_GE(std::min(red, blue), 0.2) << red << ' ' << blue;
            EXPECT_LE(green, 0.05);
            break;
        case FrameLook::OceanLeft:  // blue sea and sky
            EXPECT_GE(blue, 0.6);
            break;
        default: FAIL() << "not an effect";
    }
}

// The newest beam lights the smoke, and no green or blue beam still to come does: their colours
// are zero until due. Red and green light mixes to the fourth beam's yellow, so its absence
// tells nothing. An earlier beam may sway out of the smoke for a while.
void expect_smoke(const std::vector<std::uint8_t>& rgba, std::size_t beams) {
    std::array<std::size_t, BEAM_COUNT> lit{};
    std::size_t dark = 0;
    for (std::size_t i = 0; i < PIXELS; ++i) {
        const Rgb c = pixel(rgba, i);
        if (std::max({c.r, c.g, c.b}) < 24) ++dark;
        if (const auto beam = beam_hue(c)) ++lit[*beam];
    }
    EXPECT_GE(share(dark, PIXELS), 0.5) << "the smoke stands in the dark";
    EXPECT_GE(lit[beams - 1], 200u) << "beam " << beams << " lights nothing; pixels in each beam's light: "
                                    << lit[0] << ", " << lit[1] << ", " << lit[2] << ", " << lit[3];
    for (std::size_t later = beams; later < BEAM_COUNT - 1; ++later) {
        EXPECT_EQ(lit[later], 0u) << "beam " << later + 1 << " shows with " << beams;
    }
}

}  // namespace

std::vector<std::uint8_t> embedded_slide(std::uint32_t index) {
    const EmbeddedEntry* slides = find_dir("slides");
    if (slides == nullptr || index >= slides->entries.size()) {
        ADD_FAILURE() << "no embedded slide " << index;
        return {};
    }
    return decode_image(slides->entries[index].contents).value_or_stop().rgba;
}

std::vector<std::uint8_t> slide_through_final_pass(const std::vector<std::uint8_t>& slide, const ShaderParams& params) {
    if (params.x2 == 0.0f && params.x == 0.0f) return slide;
    std::vector<float> linear(PIXELS * 3);
    for (std::size_t i = 0; i < PIXELS; ++i) {
        for (std::size_t c = 0; c < 3; ++c) linear[3 * i + c] = static_cast<float>(srgb_to_linear(slide[4 * i + c] / 255.0));
    }
    std::vector<std::uint8_t> shown(slide.size(), 255);
    const double amount = params.x2;
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            const double u = (column + 0.5) / WIDTH, v = (row + 0.5) / HEIGHT;
            std::array<double, 3> sum{};
            for (int tap = -4; tap <= 4; ++tap) {
                const double scale = amount == 0.0 ? 0.0 : tap * amount;
                const auto texel = sample(linear, (u - 0.5) * (scale + 1) + 0.5, (v - 0.5) * (scale + 1) + 0.5);
                for (int c = 0; c < 3; ++c) sum[c] += texel[c] / 9.0;
            }
            const std::size_t at = 4 * (static_cast<std::size_t>(row) * WIDTH + column);
            for (int c = 0; c < 3; ++c) shown[at + c] = static_cast<std::uint8_t>(linear_to_srgb8(sum[c] * (1 + amount) + params.x));
        }
    }
    return shown;
}

void expect_frame_looks(const std::vector<std::uint8_t>& rgba, FrameLook look, std::uint32_t slide,
                        const ShaderParams& params) {
    ASSERT_EQ(rgba.size(), 4 * PIXELS);
    switch (look) {
        case FrameLook::Slide: expect_slide(rgba, slide, params); break;
        case FrameLook::DiscsLeft:
        case FrameLook::BoltsRight:
        case FrameLook::OceanLeft: expect_effect(rgba, look); break;
        case FrameLook::SmokeOneBeam: expect_smoke(rgba, 1); break;
        case FrameLook::SmokeTwoBeams: expect_smoke(rgba, 2); break;
        case FrameLook::SmokeThreeBeams: expect_smoke(rgba, 3); break;
        case FrameLook::SmokeFourBeams: expect_smoke(rgba, 4); break;
    }
}

}  // namespace zeltra::test
